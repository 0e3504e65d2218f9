#pragma once
// Where a script's finger lands on a node: the centre of its collider if it
// has one, else of its rect, else its position, in canvas units (1080 x 1920,
// y down) and screen pixels.
#include <optional>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

struct NodePoint {
    Vec2 canvas;
    Vec2 screen;
    bool onScreen = false;
};

// Nullopt when there is no camera or canvas to place it with.
std::optional<NodePoint> PointOfNode(const GameObject& node);

}  // namespace eng
