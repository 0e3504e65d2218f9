/*
 * Steps the loop in fixed frames, moving the wall clock before each.
 */
#include "engine/core/HeadlessDriver.h"

#include <cmath>

#include "engine/core/Loop.h"
#include "engine/core/WallClock.h"

namespace eng {

void HeadlessDriver::Step() {
    WallClock::Advance(kFrameSeconds);
    Loop::Frame(kFrameSeconds);
}

void HeadlessDriver::StepFrames(int frames) {
    for (int i = 0; i < frames && !Loop::quitRequested(); ++i) Step();
}

void HeadlessDriver::StepSeconds(double seconds) {
    // Rounds to the nearest frame: 0.51 s is 30.6 frames, so 31.
    StepFrames(static_cast<int>(std::llround(seconds * 60.0)));
}

}  // namespace eng
