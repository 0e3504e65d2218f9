#include "engine/core/RealtimeDriver.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"

namespace eng {

void RealtimeDriver::Run(double maxSeconds) {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    auto last = start;
    while (!Loop::quitRequested()) {
        auto now = Clock::now();
        // A long stall (debugger, window drag) must not become one huge step.
        float dt = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
        last = now;
        Loop::Frame(dt);
        if (maxSeconds > 0 && std::chrono::duration<double>(Clock::now() - start).count() >= maxSeconds) break;
        int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
        auto frameEnd = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        std::this_thread::sleep_until(frameEnd);
    }
}

}  // namespace eng
