#pragma once
// The nail scissors: a standard drag tool that, on the paw, snips the four
// claws; two blades open and close on each snip. They fade out after the
// trim and hand on nothing themselves: the pad-choice panel comes next.
#include "game/services/DragToolUI.h"

namespace game {

class CharacterHandUI;

class ScrisorToolUI : public DragToolUI {
public:
    static constexpr const char* kTypeName = "ScrisorToolUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kSnipAngle = 10;
    static constexpr float kSnipSeconds = 0.1f;

    eng::Image* ImgPiece1 = nullptr;
    eng::Image* ImgPiece2 = nullptr;
    CharacterHandUI* target = nullptr;

    void Complete() override;
    // One snip: both blades open and close twice.
    void CutAnim();

protected:
    bool PlayOn(eng::GameObject& hit) override;
    void RaiseNextStep() override {}
};

}  // namespace game
