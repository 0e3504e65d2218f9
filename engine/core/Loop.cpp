/*
 * Runs the engine's frame and holds its state: hooks, the fixed-step accumulator and the pause,
 * suspend and quit flags. Frame reads the pause flags once at its start, so a change made during a
 * frame counts from the next. A quit request does not cut a frame short; the caller of Frame has
 * to check it between frames.
 */
#include "engine/core/Loop.h"

#include <vector>

#include "engine/core/DelayedCalls.h"
#include "engine/core/MainQueue.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {
namespace {

struct HookEntry {
    int id;
    Loop::Stage stage;
    Loop::Hook hook;
};

struct LoopState {
    std::vector<HookEntry> hooks;
    int nextId = 1;
    // Game time not yet used up by fixed steps, carried from frame to frame.
    double accumulator = 0;
    bool paused = false;
    bool suspended = false;
    bool quit = false;
    int exitCode = 0;
};

LoopState& State() {
    static LoopState s;
    return s;
}

void RunHooks(Loop::Stage stage) {
    // Copy: a hook may add or remove hooks.
    std::vector<HookEntry> hooks = State().hooks;
    for (auto& h : hooks)
        if (h.stage == stage) h.hook();
}

// Enough to catch up after a hitch without spiralling on a slow machine.
constexpr int kMaxFixedStepsPerFrame = 5;

}  // namespace

int Loop::AddHook(Stage stage, Hook hook) {
    int id = State().nextId++;
    State().hooks.push_back({id, stage, std::move(hook)});
    return id;
}

void Loop::RemoveHook(int id) {
    std::erase_if(State().hooks, [id](const HookEntry& h) { return h.id == id; });
}

void Loop::Frame(float realDelta) {
    LoopState& s = State();
    const bool suspended = s.suspended;
    const bool paused = s.paused || suspended;
    // A paused game still counts frames and real time, but no game time
    // passes; a suspended one counts only frames.
    float savedScale = Time::timeScale();
    // The scale is 0 only during BeginFrame, then restored so the game reads its own value.
    if (paused) Time::SetTimeScale(0);
    Time::BeginFrame(suspended ? 0.0f : realDelta);
    if (paused) Time::SetTimeScale(savedScale);

    RunHooks(Stage::Input);
    if (!paused) {
        s.accumulator += Time::deltaTime();
        int steps = 0;
        const double step = Time::fixedDeltaTime();
        // The small tolerance lets a sum just short of a step through rounding still count. With a
        // step of 0.02 s and frames of 1/60 s, the first frame runs none, the second one, leaving
        // about 0.0133 s.
        while (s.accumulator + 1e-7 >= step && steps < kMaxFixedStepsPerFrame) {
            World::RunFixedUpdate();
            RunHooks(Stage::PhysicsStep);
            s.accumulator -= step;
            ++steps;
        }
        // Drops a backlog the cap left over. At a step of 0.02 s, a delta of 0.3 s runs five steps
        // and discards the other 0.2 s.
        if (steps == kMaxFixedStepsPerFrame && s.accumulator > step) s.accumulator = 0;

        World::RunUpdate();
        MainQueue::Drain();
        SceneManager::Update();
        RoutineScheduler::Update();
        DelayedCalls::Update();
        RunHooks(Stage::Tweens);
        RunHooks(Stage::Animation);
        World::RunLateUpdate();
        RoutineScheduler::EndOfFrame();
        // Last before rendering, so objects queued for destruction stay usable by the updates and
        // routines above.
        World::FlushDestroys();
    } else {
        // Platform results (the advert's own callbacks) still arrive.
        MainQueue::Drain();
        // Tweens on unscaled time go on during a pause, but not while suspended.
        if (!suspended) RunHooks(Stage::Tweens);
    }
    RunHooks(Stage::Render);
}

void Loop::SetGamePaused(bool paused) { State().paused = paused; }
bool Loop::gamePaused() { return State().paused; }
void Loop::SetSuspended(bool suspended) { State().suspended = suspended; }
bool Loop::suspended() { return State().suspended; }

void Loop::RequestQuit(int exitCode) {
    State().quit = true;
    State().exitCode = exitCode;
}
bool Loop::quitRequested() { return State().quit; }
int Loop::exitCode() { return State().exitCode; }

void Loop::Reset() {
    LoopState& s = State();
    s.accumulator = 0;
    s.paused = false;
    s.suspended = false;
    s.quit = false;
    s.exitCode = 0;
}

}  // namespace eng
