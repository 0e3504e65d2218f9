#pragma once
// Nail care ("nail"): the scissors trim the paw's four claws, then the
// player picks a pad design and paints it on with its jar, as often as they
// like; the Complete button leads to the result screen. The design painted
// last is the pet's pad skin from then on.
#include "game/services/ServiceUI.h"

namespace game {

class CharacterHandUI;

class NailUI : public ServiceUI {
public:
    static constexpr const char* kTypeName = "NailUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override { ReflectService(r); }

    enum ToolIndex { kScrisor = 0, kPaintJars = 1 };
    // The paw slides in from above, then the scissors pop in.
    static constexpr float kPawStartY = 900;
    static constexpr float kPawY = 80;
    static constexpr float kPawSlideSeconds = 1;
    static constexpr float kFirstToolDelay = 2.5f;

    const char* ServiceEventName() const override { return "nail"; }

    void SetupCutNail();
    void SetupPaintJars();

protected:
    // The paw has no pet view: it shows the pet's pads instead.
    void InitPieces() override;
    // The design painted last goes with the pet to the result screen, and stays on it.
    void BeforeResult() override;
    void RegisterSteps(GameManager& gm) override;
    void SetupFirstStep() override { SetupCutNail(); }

private:
    CharacterHandUI* Paw() const;
    InteractiveObjectUI* ToolAt(ToolIndex index) const { return ServiceUI::ToolAt(index, "scissors, paint jar"); }
};

}  // namespace game
