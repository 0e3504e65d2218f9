#pragma once
// Decoration: placed and popped in like every piece, but with no play. Its
// template has no touch collider and no glow, and its row is never public,
// so no pet is ever sent to it.
#include "game/world/Furniture.h"

namespace game {

class Decor : public Furniture {
public:
    static constexpr const char* kTypeName = "Decor";
    const char* TypeName() const override { return kTypeName; }
};

}  // namespace game
