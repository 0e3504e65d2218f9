#pragma once
// One frame of the engine, in a fixed order:
//  1 input hooks   2 fixed steps (FixedUpdate, physics hooks)   3 Update
//  4 main-loop queue, background scene loads, routines, delayed calls
//  5 tween hooks   6 animation hooks   7 LateUpdate, end-of-frame routines,
//  deferred destroys   8 render hooks.
// Modules above core plug their work in through hooks, so core knows none of them.
#include <functional>

namespace eng {

class Loop {
public:
    enum class Stage { Input, PhysicsStep, Tweens, Animation, Render };
    using Hook = std::function<void()>;

    static int AddHook(Stage stage, Hook hook);
    static void RemoveHook(int id);

    // Advances one frame by realDelta seconds of real time.
    static void Frame(float realDelta);

    // While paused (a full-screen advert is up) only input and render run:
    // the game underneath neither updates nor advances its time.
    static void SetGamePaused(bool paused);
    static bool gamePaused();
    // While suspended (the window is hidden or minimised, the app is in the
    // background) nothing advances, not even unscaled tweens: only platform
    // results are taken and the screen is drawn.
    static void SetSuspended(bool suspended);
    static bool suspended();

    static void RequestQuit(int exitCode = 0);
    static bool quitRequested();
    static int exitCode();

    static void Reset();  // hooks stay; time, accumulator and quit flag clear
};

}  // namespace eng
