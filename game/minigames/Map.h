#pragma once
// The root of a drive road: where the road starts counting and where it ends.
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class Map : public eng::Component {
public:
    static constexpr const char* kTypeName = "Map";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    eng::GameObject* startPos = nullptr;
    eng::GameObject* finishPos = nullptr;

    // From start to finish, in x and y, world units.
    float GetDistance() const;
};

}  // namespace game
