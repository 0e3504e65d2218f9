#include "engine/core/RealtimeDriver.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
bool g_presentPaced = false;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
}  // namespace

void RealtimeDriver::SetPresentPaced(bool paced) { g_presentPaced = paced; }

void RealtimeDriver::Run(double maxSeconds, double reportEvery, const PacingReport& report) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kSlow = std::chrono::microseconds(17500);
    const auto start = Clock::now();
    auto last = start;
    auto stretchStart = start;
    double stretchCpu = ThreadCpuSeconds();
    FramePacing stretch;
    auto flush = [&](Clock::time_point now) {
        if (!report || stretch.frames == 0) return;
        stretch.seconds = std::chrono::duration<double>(now - stretchStart).count();
        const double cpu = ThreadCpuSeconds();
        stretch.mainCpuSeconds = cpu - stretchCpu;
        report(stretch);
        stretch = {};
        stretchStart = now;
        stretchCpu = cpu;
    };
    // Frames start on a fixed beat, so the sleep's overshoot does not add up
    // into a rate under the target.
    auto due = start;
    bool first = true;
    while (!Loop::quitRequested()) {
        auto now = Clock::now();
        if (!first && now - last > kSlow) ++stretch.slowFrames;
        first = false;
        // A long stall (debugger, window drag) must not become one huge step.
        float dt = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
        last = now;
        Loop::Frame(dt);
        ++stretch.frames;
        const auto end = Clock::now();
        if (maxSeconds > 0 && std::chrono::duration<double>(end - start).count() >= maxSeconds) break;
        if (reportEvery > 0 && std::chrono::duration<double>(end - stretchStart).count() >= reportEvery) flush(end);
        int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
        const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        // A present that waited for the display took most of the period; sleeping
        // on top of it would miss the next refresh and halve the rate. A driver
        // that claims vsync but returns at once still gets the sleep.
        const bool displayWaited = g_presentPaced && end - now >= period * 3 / 4;
        due += period;
        // After a stall the beat starts again instead of rushing to catch up.
        if (displayWaited || end - due > period) due = end;
        if (!displayWaited) std::this_thread::sleep_until(due);
    }
    flush(Clock::now());
}

}  // namespace eng
