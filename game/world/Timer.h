#pragma once
// A countdown written into the 3D text on its object, once a second. The
// text is not written for 0: the last number shown is 1, and the finish call
// comes one second after it. Pausing holds the count after the current
// second has passed.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RoutineScheduler.h"
#include "game/world/TimerType.h"

namespace eng {
class TextMesh;
}

namespace game {

class Timer : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "Timer";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    TimerType type = TimerType::second;
    eng::TextMesh* countDownText = nullptr;  // found on the object when it wakes
    eng::RoutineHandle ieCountDown;
    bool isStop = false;
    eng::Event<> Tick;  // once per counted second, before the text changes

    int CurrentSecond() const { return currentSecond; }

    // Replaces a running countdown.
    void CountDown(int second, std::function<void()> finish);
    // completely: ends the countdown (finish is not called); else pauses it.
    void StopCountDown(bool completely);
    void ContinueCountDown();

    static std::string GetCountDownFormat(int second, TimerType type);
    static std::string GetHourFormat(int second);
    static std::string GetMinuteFormat(int second);
    static std::string GetSecondFormat(int second);

protected:
    void Awake() override;

private:
    eng::Routine IECountDown(std::function<void()> finish);
    int currentSecond = 0;
};

}  // namespace game
