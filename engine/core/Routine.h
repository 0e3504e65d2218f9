#pragma once
// Timed routines as C++20 coroutines:
//
//   Routine IEInit() { co_await WaitForSeconds(0.5f); ... }
//   StartCoroutine(IEInit());
//
// A routine runs to its first wait when started. Every wait, even one already
// satisfied, yields at least until the next frame, so per-frame checks see one
// evaluation per frame.
#include <functional>
#include <utility>

#include "engine/core/Coroutine.h"

namespace eng {

class Routine;

enum class WaitKind { NextFrame, ScaledSeconds, RealSeconds, Frames, EndOfFrame, Until, Child };

struct WaitState {
    WaitKind kind = WaitKind::NextFrame;
    double until = 0;     // seconds (scaled or real) at which the wait ends
    int frame = 0;        // frame on which the routine suspended
    int untilFrame = 0;   // for Frames
    std::function<bool()> predicate;
    unsigned childId = 0;  // scheduler entry of the awaited child routine
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        Routine* pendingChild = nullptr;  // set by co_await on a Routine
        Routine get_return_object() { return Routine(coroutine_handle<promise_type>::from_promise(*this)); }
        suspend_always initial_suspend() noexcept { return {}; }
        suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // The scheduler takes the coroutine over.
    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

    // co_await on a routine runs it as a child; the parent resumes when it ends.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(coroutine_handle<promise_type> parent) noexcept {
        parent.promise().pendingChild = this;
    }
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Base of the wait awaitables: fills the suspending routine's wait state.
struct WaitAwaitable {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

WaitAwaitable NextFrame();
WaitAwaitable WaitForSeconds(float seconds);          // scaled game time
WaitAwaitable WaitForSecondsRealtime(float seconds);  // ignores the time scale
WaitAwaitable WaitFrames(int frames);
WaitAwaitable WaitForEndOfFrame();
WaitAwaitable WaitUntil(std::function<bool()> predicate);

}  // namespace eng
