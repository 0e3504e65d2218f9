#pragma once
// Drives the loop in real time at the target frame rate.
#include <functional>

namespace eng {

// What a stretch of real-time frames measured, for the frame-rate figures.
struct FramePacing {
    int frames = 0;
    double seconds = 0;
    int slowFrames = 0;         // frame-to-frame intervals over 17.5 ms
    double mainCpuSeconds = 0;  // the game thread's own CPU time
};

class RealtimeDriver {
public:
    using PacingReport = std::function<void(const FramePacing&)>;
    // The renderer says whether its present waits for the display (vsync);
    // then that wait paces the frames and the loop does not sleep as well,
    // unless the display refreshes faster than the target: then stopWaiting
    // is called (the present need not wait for it any more) and the loop's
    // own beat paces.
    static void SetPresentPaced(bool paced, std::function<void()> stopWaiting = {});
    // Runs frames until the loop is asked to quit or maxSeconds of real time
    // have passed (maxSeconds <= 0: no limit). `report`, when given, gets the
    // figures of every reportEvery seconds (<= 0: of the whole run) and of the
    // last stretch at the end.
    static void Run(double maxSeconds, double reportEvery = 0, const PacingReport& report = {});
};

}  // namespace eng
