#pragma once
// The home scene's loading screen: paw prints fade along in a loop while the
// bar fills over loadingTime. Half way it starts the platform services and
// the data wait; when full it opens the home screen and closes itself.
#include <vector>

#include "engine/tween/TweenHandle.h"
#include "game/ui/BaseUIMenu.h"

namespace eng {
class Image;
}

namespace game {

class LoadingUI : public BaseUIMenu {
public:
    static constexpr const char* kTypeName = "LoadingUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    // Paw prints that take part in the walk (the first ones of Paw).
    static constexpr int kWalkingPaws = 5;
    static constexpr float kPawStep = 0.5f;  // seconds between one paw and the next
    static constexpr float kPawFade = 1.0f;

    eng::Image* LoadingFill = nullptr;
    float loadingTime = 4;
    std::vector<eng::Image*> Paw;

    // The arguments are ignored.
    void Init(const eng::BoxedArray& initParams) override;
    void Close() override;

private:
    void WalkPaws();
    void OnHalfFull();
    void OnFull();
    eng::SequenceHandle pawWalk_;
    eng::TweenHandle fill_;
};

}  // namespace game
