#pragma once
// The loading scene's controller: fills its bar in three phases, loads the
// home scene in the background meanwhile, and once "Home" is in, unloads the
// start-up scenes. The second launch paces the bar more slowly. The home
// scene's loading screen lies beneath in the same layout; what differs
// (crossFade) fades out before the unload, so the hand-over is no cut.
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace eng {
class Image;
}

namespace game {

class LoadingScene : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "LoadingScene";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kInitDelay = 0.5f;
    static constexpr const char* kHomeScene = "Home";
    static constexpr float kUnloadDelay = 0.2f;

    eng::Image* fillImage = nullptr;
    std::vector<eng::GameObject*> crossFade;

    void Init();
    eng::Routine IEInit();

    // Seconds of the phases to 0.7 and to 1, from the number of earlier launches.
    static std::pair<float, float> PhaseLengths(int openGameCount);

protected:
    void Start() override;

private:
    void Fill(float amount, float seconds);
    void FadeOut(float seconds);
    eng::TweenHandle fill_;
};

}  // namespace game
