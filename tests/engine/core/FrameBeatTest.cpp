// Frames in real time come at the target rate whatever the display does:
// simulated frames of given work against presents that do not wait, that
// claim to wait but return at once, or that wait for displays of several
// refresh rates, on a fake clock.
#include "engine/core/FrameBeat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using eng::FrameBeat;
using Clock = FrameBeat::Clock;
using Ms = std::chrono::duration<double, std::milli>;

constexpr auto kPeriod = std::chrono::nanoseconds(16'666'667);

Clock::duration At(double ms) { return std::chrono::duration_cast<Clock::duration>(Ms(ms)); }

enum class Present { Immediate, ClaimsVsyncOnly, WaitsForDisplay };

struct Paced {
    double fps = 0;          // over the last 5 s of 10
    double longestMs = 0;    // the longest frame-to-frame interval in them
    double shortestMs = 0;
    bool displayPaces = false;
};

// Ten seconds of frames that each take workMs (one of them stallMs, if given)
// and then present. A display's refresh comes every 1/hz s; a present that
// waits returns at the first refresh after it was called, until the beat
// says the display does not pace (vsync is then turned off). A sleep wakes a
// little late, as on a busy machine.
Paced Simulate(Present present, double hz, double workMs, int stallFrame = -1, double stallMs = 0) {
    const Clock::time_point start{};
    FrameBeat beat(start, present != Present::Immediate);
    const double refreshMs = hz > 0 ? 1000.0 / hz : 0;
    Clock::time_point t = start;
    std::vector<Clock::time_point> starts;
    for (int frame = 0; Ms(t - start).count() < 10'000; ++frame) {
        starts.push_back(t);
        Clock::time_point ended = t + At(frame == stallFrame ? stallMs : workMs);
        if (present == Present::WaitsForDisplay && beat.displayPaces()) {
            const double ms = Ms(ended - start).count();
            ended = start + At(std::floor(ms / refreshMs + 1) * refreshMs);
        }
        const Clock::time_point next = beat.Next(ended, kPeriod);
        t = next > ended ? next + At(0.2) : ended;
    }
    Paced run;
    run.displayPaces = beat.displayPaces();
    run.shortestMs = 1e9;
    size_t first = 0;
    while (Ms(starts[first] - start).count() < 5'000) ++first;
    for (size_t i = first + 1; i < starts.size(); ++i) {
        const double gap = Ms(starts[i] - starts[i - 1]).count();
        run.longestMs = std::max(run.longestMs, gap);
        run.shortestMs = std::min(run.shortestMs, gap);
    }
    run.fps = double(starts.size() - 1 - first) * 1000.0 / Ms(starts.back() - starts[first]).count();
    return run;
}

TEST(FrameBeatTest, FramesComeAtTheTargetRateWithoutSlowOnesWhateverThePresentDoes) {
    struct Case {
        std::string name;
        Present present;
        double hz;
        double workMs;
        double fpsLow, fpsHigh;  // the rate the frames must keep
        bool displayPaces;
    };
    const Case cases[] = {
        {"no vsync, light frames", Present::Immediate, 0, 2, 59.9, 60.05, false},
        {"no vsync, heavy frames", Present::Immediate, 0, 14, 59.9, 60.05, false},
        {"vsync claimed, present returns at once, light frames", Present::ClaimsVsyncOnly, 0, 2, 59.9, 60.05, false},
        {"vsync claimed, present returns at once, heavy frames", Present::ClaimsVsyncOnly, 0, 14, 59.9, 60.05, false},
        {"60 Hz display", Present::WaitsForDisplay, 60, 5, 59.9, 60.05, true},
        {"60 Hz display, heavy frames", Present::WaitsForDisplay, 60, 14, 59.9, 60.05, true},
        {"59.94 Hz display", Present::WaitsForDisplay, 59.94, 5, 59.85, 59.99, true},
        {"60.1 Hz display (its clock a little fast)", Present::WaitsForDisplay, 60.1, 5, 60.0, 60.15, true},
        {"virtual display's 16 ms timer", Present::WaitsForDisplay, 62.5, 5, 59.9, 60.05, false},
        {"virtual display's timer, heavy frames", Present::WaitsForDisplay, 62.5, 14, 59.9, 60.05, false},
        {"144 Hz display", Present::WaitsForDisplay, 144, 5, 59.9, 60.05, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Paced run = Simulate(c.present, c.hz, c.workMs);
        EXPECT_GE(run.fps, c.fpsLow);
        EXPECT_LE(run.fps, c.fpsHigh);
        EXPECT_LT(run.longestMs, 17.5) << "no frame held for a second refresh";
        EXPECT_EQ(run.displayPaces, c.displayPaces);
    }
}

TEST(FrameBeatTest, AfterAStallTheBeatStartsAgainInsteadOfRushing) {
    for (Present present : {Present::Immediate, Present::ClaimsVsyncOnly}) {
        SCOPED_TRACE(static_cast<int>(present));
        // The stall lands in the measured half of the run.
        const Paced run = Simulate(present, 0, 3, 400, 250);
        EXPECT_GT(run.shortestMs, 16.0) << "frames after the stall come one a beat, not in a burst";
        EXPECT_GE(run.longestMs, 250.0);
        EXPECT_LE(run.fps, 60.05);
    }
}

}  // namespace
