#pragma once
// Wound treatment ("treament"): the tube of ointment squeezes a dab onto the
// wound, which shrinks to half its size; then a bandage settles on it.
#include "game/services/ServiceUI.h"

namespace game {

class CharacterTreatmentUI;

class TreatmentUI : public ServiceUI {
public:
    static constexpr const char* kTypeName = "TreatmentUI";
    const char* TypeName() const override { return kTypeName; }
    // This screen names its target field "character".
    void Reflect(eng::Reflector& r) override { ReflectService(r, "character"); }

    enum ToolIndex { kTube = 0, kBandage = 1 };
    // The tube pops in this long after the screen opens.
    static constexpr float kFirstToolDelay = 2.5f;

    const char* ServiceEventName() const override { return "treament"; }

    void SetupApplyMedicine();
    void SetupApplyBandage();

protected:
    void RegisterSteps(GameManager& gm) override;
    void SetupFirstStep() override { SetupApplyMedicine(); }
    int ToolCount() const override { return 2; }

private:
    CharacterTreatmentUI* Pet() const;
    InteractiveObjectUI* ToolAt(ToolIndex index) const { return ServiceUI::ToolAt(index, "ointment tube, bandage"); }
};

}  // namespace game
