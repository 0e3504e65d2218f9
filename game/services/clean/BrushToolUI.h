#pragma once
// The bath brush: breathes while it waits; on the pet it scrubs the dirt off,
// then raises the shower step.
#include "game/services/DragToolUI.h"

namespace game {

class CharacterTargetUI;

class BrushToolUI : public DragToolUI {
public:
    static constexpr const char* kTypeName = "BrushToolUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    CharacterTargetUI* target = nullptr;

protected:
    bool PlayOn(eng::GameObject& hit) override;
    void RaiseNextStep() override;
};

}  // namespace game
