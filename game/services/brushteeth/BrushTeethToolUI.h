#pragma once
// The toothbrush: it vanishes the moment it touches the pet, which brushes
// its own teeth; then it raises the towel step.
#include "game/services/DragToolUI.h"

namespace game {

class CharacterBrushTeeth;

class BrushTeethToolUI : public DragToolUI {
public:
    static constexpr const char* kTypeName = "BrushTeethToolUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    CharacterBrushTeeth* target = nullptr;

    void Ready() override;

protected:
    bool PlayOn(eng::GameObject& hit) override;
    void RaiseNextStep() override;
};

}  // namespace game
