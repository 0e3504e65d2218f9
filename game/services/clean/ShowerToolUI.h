#pragma once
// The hand shower: it finds the pet with its spray face (RaycastObject), not
// its body, so holding the handle over the pet does nothing. Water (the
// particles' object, with the stream under it) runs from the hit until the
// shower completes; its fade then raises the drying step.
#include "game/services/DragToolUI.h"

namespace eng {
class ParticleSystem;
}

namespace game {

class CharacterTargetUI;

class ShowerToolUI : public DragToolUI {
public:
    static constexpr const char* kTypeName = "ShowerToolUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    eng::ParticleSystem* particleWater = nullptr;
    eng::GameObject* RaycastObject = nullptr;
    CharacterTargetUI* target = nullptr;

    void Complete() override;

protected:
    eng::Vec2 HitPoint() const override;
    bool Breathes() const override { return false; }
    bool PlayOn(eng::GameObject& hit) override;
    void RaiseNextStep() override;
};

}  // namespace game
