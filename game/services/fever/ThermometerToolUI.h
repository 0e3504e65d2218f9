#pragma once
// The thermometer: on the pet its mercury column climbs to the top; it stays
// where it was put down, showing the column, which the sticker step lowers.
#include "game/services/DragToolUI.h"

namespace game {

class ThermometerToolUI : public DragToolUI {
public:
    static constexpr const char* kTypeName = "ThermometerToolUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kStartFill = 0.3f;
    static constexpr float kFeverFill = 1;
    static constexpr float kReducedFill = 0.6f;
    static constexpr float kColumnSeconds = 3;

    eng::Image* ImgFill = nullptr;  // the column: 0 empty, 1 full

    void Init() override;
    // No fade: it stays in sight, and the next step starts at once.
    void Complete() override;
    void IncreasedTemperature();
    void ReduceTemperature();

protected:
    bool PlayOn(eng::GameObject& hit) override;
    void RaiseNextStep() override;
};

}  // namespace game
