#pragma once
// The bandage: it settles on the wound and stays there; the service's last tool.
#include "game/services/DragToolUI.h"

namespace game {

class CharacterTreatmentUI;

class BandageTool : public DragToolUI {
public:
    static constexpr const char* kTypeName = "BandageTool";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    CharacterTreatmentUI* target = nullptr;

    // No fade: it stays on the wound, and the service ends at once.
    void Complete() override;

protected:
    bool PlayOn(eng::GameObject& hit) override;
    void RaiseNextStep() override;
};

}  // namespace game
