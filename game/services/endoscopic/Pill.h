#pragma once
// A pill on the medicine tray: shown and breathing once the tray is in,
// dragged onto the scanner it is given (the screen flies it to its germ),
// dropped anywhere else it glides back to its bed.
#include "game/data/PillAndBacteriaData.h"
#include "game/services/DragToolUI.h"

namespace game {

class EndoscopicUI;

class Pill : public DragToolUI {
public:
    static constexpr const char* kTypeName = "Pill";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    PillAndBacteriaClass pillAndBacteriaClass;
    int index = 0;  // its place in the screen's arrays, set in the layout
    int ID = 0;
    EndoscopicUI* curEndos = nullptr;

    void SetupData(const PillAndBacteriaClass& pb, EndoscopicUI* endos);

    void Init() override;
    void Ready() override;
    void Preparing() override {}
    // Given: nothing fades, the screen's own animation has shrunk it away.
    void Complete() override { InteractiveObjectUI::Complete(); }

protected:
    bool PlayOn(eng::GameObject& hit) override;
    void RaiseNextStep() override {}
};

}  // namespace game
