#pragma once
namespace eng {
// Every canvas component by name, for layouts and prefabs.
void RegisterCanvasComponents();
}  // namespace eng
