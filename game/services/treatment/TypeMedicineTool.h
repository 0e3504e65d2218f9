#pragma once
// The tube of ointment: its cap comes off when it is offered; on the pet it
// squeezes a dab onto the wound, then fades and raises the bandage step.
#include <vector>

#include "game/services/DragToolUI.h"

namespace game {

class CharacterTreatmentUI;

class TypeMedicineTool : public DragToolUI {
public:
    static constexpr const char* kTypeName = "TypeMedicineTool";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    // Where the cap goes (local to the tube) as it comes off.
    static constexpr eng::Vec3 kCapAway{-2, -240, 0};
    static constexpr float kCapSeconds = 1;

    std::vector<eng::Image*> ImgPiece;  // [0] the tube, [1] its cap
    CharacterTreatmentUI* target = nullptr;

    void Ready() override;
    void Complete() override;
    void OpentTypeMedicine();

protected:
    bool PlayOn(eng::GameObject& hit) override;
    void RaiseNextStep() override;
};

}  // namespace game
