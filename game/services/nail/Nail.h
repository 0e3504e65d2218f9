#pragma once
// One overgrown claw of the nail care paw: its tip tilts at the first snip
// and drops behind the paw at the second; when the trim is over the rest of
// it fades, leaving the neat claw the paw is drawn with.
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

namespace game {

class Nail : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "Nail";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kTipTilt = 30;
    // The tip falls to this local height (behind the paw) in kFallSeconds.
    static constexpr float kFallY = -300;
    static constexpr float kFallSeconds = 1;
    static constexpr float kFadeSeconds = 0.5f;

    eng::GameObject* trans = nullptr;  // the tip
    eng::Image* img = nullptr;
    std::vector<eng::GameObject*> PosScrisor;  // where the scissors cut: first [0], then [1]

    void CutNailStep1();
    void CutNailStep2();
    void Complete();
};

}  // namespace game
