#pragma once
// When the next real-time frame starts. Frames start on a fixed beat at the
// target rate, so a sleep's overshoot does not add up into a rate under it,
// and after a stall the beat starts again instead of rushing to catch up.
// A present that waits for the display paces the frames itself (no sleep on
// top of it, which would miss refreshes), but only while the display turns
// out to refresh no faster than the target: a faster one (a 75 Hz or 144 Hz
// monitor, a virtual display's timer) would run the game over its rate, so
// from then on the beat paces instead.
#include <chrono>

namespace eng {

class FrameBeat {
public:
    using Clock = std::chrono::steady_clock;

    FrameBeat(Clock::time_point start, bool presentPaced);

    // The frame that ended at `ended` (its present included): when the next
    // one starts, `ended` itself for at once.
    Clock::time_point Next(Clock::time_point ended, Clock::duration period);

    // Whether the display's refresh paces the frames.
    bool displayPaces() const { return displayPaces_; }

private:
    Clock::time_point due_;
    bool displayPaces_;
    // The frames counted since windowStart_, to tell the display's rate.
    Clock::time_point windowStart_;
    int windowFrames_ = 0;
};

}  // namespace eng
