/*
 * Adds the GridPathfinder and Seeker component types to ComponentRegistry, with one template call
 * for each type.
 */
#include "engine/pathfinding/PathfindingComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/pathfinding/GridPathfinder.h"
#include "engine/pathfinding/Seeker.h"

namespace eng {
void RegisterPathfindingComponents() {
    ComponentRegistry::Register<GridPathfinder>();
    ComponentRegistry::Register<Seeker>();
}
}  // namespace eng
