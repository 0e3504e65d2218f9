#pragma once

namespace eng {
// Registers the physics components for layouts and prefabs.
void RegisterPhysicsComponents();
}  // namespace eng
