/*
 * Builds the wait states that RoutineScheduler checks. Time and frame targets are fixed when a
 * wait is created, not when the routine suspends on it.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

// The exception ends here: the coroutine goes on to its final suspend, so the scheduler sees it as
// done and a parent waiting on it resumes as usual.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine stopped on an exception: ") + e.what());
    } catch (...) {
        Log::Error("A routine stopped on an unknown exception");
    }
}

void WaitAwaitable::await_suspend(coroutine_handle<Routine::promise_type> h) {
    // Except for an end-of-frame wait, the scheduler ends no wait while the frame count is still
    // this one.
    state.frame = Time::frameCount();
    h.promise().wait = std::move(state);
}

WaitAwaitable NextFrame() { return {WaitState{WaitKind::NextFrame}}; }

WaitAwaitable WaitForSeconds(float seconds) {
    WaitState s{WaitKind::ScaledSeconds};
    s.until = Time::timeAsDouble() + seconds;
    return {std::move(s)};
}

WaitAwaitable WaitForSecondsRealtime(float seconds) {
    WaitState s{WaitKind::RealSeconds};
    s.until = Time::unscaledTimeAsDouble() + seconds;
    return {std::move(s)};
}

WaitAwaitable WaitFrames(int frames) {
    WaitState s{WaitKind::Frames};
    s.untilFrame = Time::frameCount() + (frames < 1 ? 1 : frames);
    return {std::move(s)};
}

WaitAwaitable WaitForEndOfFrame() { return {WaitState{WaitKind::EndOfFrame}}; }

WaitAwaitable WaitUntil(std::function<bool()> predicate) {
    WaitState s{WaitKind::Until};
    s.predicate = std::move(predicate);
    return {std::move(s)};
}

}  // namespace eng
