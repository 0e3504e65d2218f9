#pragma once
// The hand of a hand-and-star module (or the swab of a mask module): while
// held, the target under its test point is selected, and the one it leaves
// is deselected. Letting go keeps the target it is on.
#include "game/services/injection/Item.h"

namespace eng {
class GameObject;
}

namespace game {

class TargetItem;

class Hand : public Item {
public:
    static constexpr const char* kTypeName = "Hand";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kRayLength = 100;

    int targetHandMask = 0;
    eng::GameObject* PosRayCast = nullptr;
    TargetItem* targetHand = nullptr;

    void Init() override;
    void SelectedUpdate() override;
};

}  // namespace game
