#pragma once
// The service clock: a dial whose inner fill drains while its hand makes one
// clockwise turn. During a care service it takes the heart bar's hearts one
// by one (at half, three quarters and all of the time); the memory game uses
// it as a plain countdown that can be paused.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/tween/TweenHandle.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

namespace game {

class Clock : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "Clock";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    eng::Image* InsideImage = nullptr;  // radial fill, 1 when full
    eng::GameObject* Clockwise = nullptr;  // the hand; carries an image
    eng::Image* Base = nullptr;
    float timeCount = 0;
    // The memory game's countdown only; the service countdown is not kept.
    eng::SequenceHandle tweenClock;

    void Setup(float time);
    // The service countdown; raises UIManager's RemoveHeartProcess 2, 1, 0.
    void PlayClock();
    void PlayClockMinigame(std::function<void()> finish);
    void PauseClock();
    void ResumeClock();
    // Stops the fill; true when time was left.
    bool Result();
    void CheckHack();

private:
    void DrainTo(float fill, float seconds, std::function<void()> then);
    void TurnHand(float seconds);
};

}  // namespace game
