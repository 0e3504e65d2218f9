#include <emscripten.h>

#include <algorithm>

#include "engine/core/Loop.h"
#include "engine/core/RealtimeDriver.h"

namespace eng {
namespace {

double g_start = 0;
double g_last = 0;
double g_maxSeconds = 0;

void Tick() {
    double now = emscripten_get_now() / 1000.0;
    // A hidden tab gets no frames; coming back must not be one huge step.
    float dt = static_cast<float>(std::min(now - g_last, 0.1));
    g_last = now;
    Loop::Frame(dt);
    // The page's tests read these: when the first frame was drawn, and how many since.
    EM_ASM({
        Module.frames = (Module.frames || 0) + 1;
        if (Module.firstFrameAt == = undefined) Module.firstFrameAt = performance.now();
    });
    if (Loop::quitRequested() || (g_maxSeconds > 0 && now - g_start >= g_maxSeconds))
        emscripten_cancel_main_loop();
}

}  // namespace

// The browser owns the loop: frames come from its animation callback, at the
// display's rate, and Run does not return.
void RealtimeDriver::Run(double maxSeconds) {
    g_start = g_last = emscripten_get_now() / 1000.0;
    g_maxSeconds = maxSeconds;
    emscripten_set_main_loop(Tick, 0, 1);
}

}  // namespace eng
