#pragma once
// Fever care ("fever"): the pet walks in, the thermometer takes its
// temperature (the column climbs to the top), then the fever-reducer sticker
// brings the column back down.
#include "game/services/ServiceUI.h"

namespace game {

class CharacterFeverUI;

class FeverUI : public ServiceUI {
public:
    static constexpr const char* kTypeName = "FeverUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override { ReflectService(r); }

    enum ToolIndex { kThermometer = 0, kSticker = 1 };
    // The pet walks in from here (local x) to its place.
    static constexpr float kWalkFromX = -1000;
    static constexpr float kWalkSeconds = 2;
    // The thermometer pops in this long after the screen opens.
    static constexpr float kFirstToolDelay = 2.5f;

    const char* ServiceEventName() const override { return "fever"; }

    void SetupMeasureTemperature();
    void SetupFeverReducerPaste();

protected:
    void RegisterSteps(GameManager& gm) override;
    void SetupFirstStep() override { SetupMeasureTemperature(); }
    int ToolCount() const override { return 2; }

private:
    CharacterFeverUI* Pet() const;
    InteractiveObjectUI* ToolAt(ToolIndex index) const { return ServiceUI::ToolAt(index, "thermometer, sticker"); }
};

}  // namespace game
