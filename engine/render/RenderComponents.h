#pragma once
namespace eng {
// Camera, SpriteRenderer, TextMesh: by name, for layouts and prefabs.
void RegisterRenderComponents();
}  // namespace eng
