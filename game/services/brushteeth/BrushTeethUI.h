#pragma once
// Teeth brushing ("brushteeth"): the toothbrush goes to the pet's mouth and
// the pet brushes its own teeth while the foam grows; then the towel wipes
// the foam away.
#include "game/services/ServiceUI.h"

namespace game {

class CharacterBrushTeeth;

class BrushTeethUI : public ServiceUI {
public:
    static constexpr const char* kTypeName = "BrushTeethUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override { ReflectService(r); }

    enum ToolIndex { kToothbrush = 0, kTowel = 1 };
    // The toothbrush pops in this long after the screen opens.
    static constexpr float kFirstToolDelay = 1;

    const char* ServiceEventName() const override { return "brushteeth"; }

    void SetupBrushTeeth();
    void SetupTowelTweeth();

protected:
    void RegisterSteps(GameManager& gm) override;
    void SetupFirstStep() override { SetupBrushTeeth(); }
    int ToolCount() const override { return 2; }

private:
    CharacterBrushTeeth* Pet() const;
    InteractiveObjectUI* ToolAt(ToolIndex index) const { return ServiceUI::ToolAt(index, "toothbrush, towel"); }
};

}  // namespace game
