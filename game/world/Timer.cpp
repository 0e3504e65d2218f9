/*
 * Counts whole seconds down in a coroutine, raising Tick and writing the text at each one, then
 * calls the finish callback. CountDown starts it, and the pause flag is read only between seconds,
 * so a pause never cuts a second short. The static format functions turn seconds into text and use
 * no timer state.
 */
#include "game/world/Timer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/TextMesh.h"

namespace game {
namespace {

std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

void Timer::Reflect(eng::Reflector& r) {
    // "type" names the component in a layout, so the field goes by "timerType" (as Image does).
    r.Enum("timerType", type, kTimerTypeNames);
    r.State("countDownText", countDownText ? &countDownText->gameObject() : nullptr);
    r.State("ieCountDown", eng::RoutineScheduler::IsRunning(ieCountDown));
    r.State("isStop", isStop);
    r.State("currentSecond", currentSecond);
    r.State("Tick", Tick.Count());
}

void Timer::Awake() { countDownText = gameObject().GetComponent<eng::TextMesh>(); }

void Timer::CountDown(int second, std::function<void()> finish) {
    currentSecond = second;
    // The old routine must stop first, since both would lower the same currentSecond.
    StopCoroutine(ieCountDown);
    ieCountDown = StartCoroutine(IECountDown(std::move(finish)));
}

eng::Routine Timer::IECountDown(std::function<void()> finish) {
    // From 3 the text reads 3, 2, 1 and finish comes after the third second. A start of 0 or less
    // skips the loop, so finish is called with no tick.
    while (currentSecond > 0) {
        Tick.Invoke();
        if (countDownText) countDownText->text = GetCountDownFormat(currentSecond, type);
        // Lowered before the wait, so CurrentSecond is one less than the number on show.
        --currentSecond;
        co_await eng::WaitForSeconds(1);
        // A pause during the last second holds back finish too.
        if (isStop) co_await eng::WaitUntil([this] { return !isStop; });
    }
    if (finish) finish();
}

void Timer::StopCountDown(bool completely) {
    if (completely) {
        StopCoroutine(ieCountDown);
        ieCountDown = {};
    } else {
        isStop = true;
    }
}

void Timer::ContinueCountDown() { isStop = false; }

std::string Timer::GetCountDownFormat(int second, TimerType type) {
    switch (type) {
        case TimerType::hour: return GetHourFormat(second);
        case TimerType::minute: return GetMinuteFormat(second);
        case TimerType::second: break;
    }
    // Plain seconds are not padded: 5 reads 5, while GetSecondFormat gives 05.
    return std::to_string(second);
}

std::string Timer::GetHourFormat(int second) {
    // For 3725 this gives 1 hour, 125 / 60 = 2 minutes and 5 seconds, read as 01:02:05.
    int h = second / 3600, m = second % 3600 / 60, r = second % 60;
    // Hours are not cut to two digits: 100 hours read 100:00:00.
    return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(r);
}

std::string Timer::GetMinuteFormat(int second) {
    // Minutes are not cut at 59: 3725 s read 62:05.
    return TwoDigits(second / 60) + ":" + TwoDigits(second % 60);
}

std::string Timer::GetSecondFormat(int second) { return TwoDigits(second); }

}  // namespace game
