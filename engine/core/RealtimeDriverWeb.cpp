#include <emscripten.h>

#include <algorithm>

#include "engine/core/Loop.h"
#include "engine/core/RealtimeDriver.h"

namespace eng {
namespace {

double g_start = 0;
double g_last = 0;
double g_maxSeconds = 0;
double g_reportEvery = 0;
RealtimeDriver::PacingReport g_report;
FramePacing g_stretch;
double g_stretchStart = 0;

void Tick() {
    double now = emscripten_get_now() / 1000.0;
    // A hidden tab gets no frames; coming back must not be one huge step.
    float dt = static_cast<float>(std::min(now - g_last, 0.1));
    if (g_stretch.frames > 0 && now - g_last > 0.0175) ++g_stretch.slowFrames;
    g_last = now;
    Loop::Frame(dt);
    // The page's tests read these: when the first frame was drawn, and how many since.
    EM_ASM({
        Module.frames = (Module.frames || 0) + 1;
        if (Module.firstFrameAt == undefined) Module.firstFrameAt = performance.now();
    });
    ++g_stretch.frames;
    if (g_report && g_reportEvery > 0 && now - g_stretchStart >= g_reportEvery) {
        g_stretch.seconds = now - g_stretchStart;  // no thread CPU clock in the browser
        g_report(g_stretch);
        g_stretch = {};
        g_stretchStart = now;
    }
    if (Loop::quitRequested() || (g_maxSeconds > 0 && now - g_start >= g_maxSeconds))
        emscripten_cancel_main_loop();
}

}  // namespace

// The browser's animation callback paces every frame.
void RealtimeDriver::SetPresentPaced(bool, std::function<void()>) {}

// The browser owns the loop: frames come from its animation callback, at the
// display's rate, and Run does not return.
void RealtimeDriver::Run(double maxSeconds, double reportEvery, const PacingReport& report) {
    g_start = g_last = g_stretchStart = emscripten_get_now() / 1000.0;
    g_maxSeconds = maxSeconds;
    g_reportEvery = reportEvery;
    g_report = report;
    emscripten_set_main_loop(Tick, 0, 1);
}

}  // namespace eng
