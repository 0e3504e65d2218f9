#pragma once

namespace eng {
// Registers the skeleton components for layouts and prefabs.
void RegisterSkeletonComponents();
}  // namespace eng
