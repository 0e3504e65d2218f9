#pragma once
// Where a collider's object is drawn, so world taps reach what the player sees
// in front: the front-most picture among the object and its children, leaving
// out children with colliders of their own (they are hit, and ranked, apart).
#include <optional>

#include "engine/core/DrawKey.h"

namespace eng {

class GameObject;

class HitDepth {
public:
    static std::optional<DrawKey> Of(const GameObject& object);
};

}  // namespace eng
