#pragma once

namespace eng {
// Registers the pathfinding components for layouts and prefabs.
void RegisterPathfindingComponents();
}  // namespace eng
