#pragma once
// Marks a body on the drive road as an obstacle, a heart or the finish line.
#include "engine/core/Component.h"
#include "game/minigames/TypeObject.h"

namespace game {

class ObjectOnRoad : public eng::Component {
public:
    static constexpr const char* kTypeName = "ObjectOnRoad";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    TypeObject typeObject = TypeObject::Obstacle;
};

}  // namespace game
