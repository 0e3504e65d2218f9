#pragma once
// The service's heart bar: a fill that drains over the allowed time, and
// three hearts above it that the clock takes away. The hearts still standing
// at the end are what the result screen pays; there it rolls them in turn.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {
class Image;
}

namespace game {

class HeartProcessBar : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "HeartProcessBar";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr int kHearts = 3;

    std::vector<eng::Image*> heartStack;  // heart 0, 1, 2
    int countHeart = kHearts;
    std::array<bool, kHearts> result{true, true, true};
    float timeCount = 0;
    eng::Image* FillImg = nullptr;
    eng::Image* FrameImg = nullptr;

    // Full bar and hearts; this bar now receives the clock's heart removals.
    void SetupHeartProcess(float time);
    void PlayHeartProcess();
    void RemoveHeart(int index);
    // The result screen's roll-call of the hearts; finish after 1.6 s.
    void CalculateResult(std::function<void()> finish);
    // Shows the hearts a service kept and its bar's fill.
    void Setting(const std::array<bool, kHearts>& resultH, float fillAmount);
    void CheckHack();

private:
    eng::Image* Heart(int index) const;
};

}  // namespace game
