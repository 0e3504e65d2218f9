#pragma once
// The bath ("clear"): the brush scrubs seven dirt spots off the pet, the
// shower wets it and the towel dries it, in that order.
#include "game/services/ServiceUI.h"

namespace game {

class CharacterTargetUI;

class CleanUI : public ServiceUI {
public:
    static constexpr const char* kTypeName = "CleanUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override { ReflectService(r); }

    enum ToolIndex { kBrush = 0, kShower = 1, kTowel = 2 };
    // The brush pops in this long after the screen opens.
    static constexpr float kFirstToolDelay = 1.5f;

    const char* ServiceEventName() const override { return "clean"; }

    void SetupBrushTheTrash();
    void SetupTakeAShower();
    void SetupDry();

protected:
    void RegisterSteps(GameManager& gm) override;
    void SetupFirstStep() override { SetupBrushTheTrash(); }

private:
    CharacterTargetUI* Pet() const;
    InteractiveObjectUI* ToolAt(ToolIndex index) const { return ServiceUI::ToolAt(index, "brush, shower, towel"); }
};

}  // namespace game
