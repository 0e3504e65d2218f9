/*
 * Steps the loop against the steady clock: each pass measures the time since the last one, runs a
 * frame with it, then sleeps until the moment FrameBeat gives. Measurements gather in one stretch,
 * which is handed to the report and then started afresh. SetPresentPaced has to come before Run,
 * which reads the pacing flag once at its start.
 */
#include "engine/core/RealtimeDriver.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/FrameBeat.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
bool g_presentPaced = false;
std::function<void()> g_stopWaiting;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
}  // namespace

void RealtimeDriver::SetPresentPaced(bool paced, std::function<void()> stopWaiting) {
    g_presentPaced = paced;
    g_stopWaiting = std::move(stopWaiting);
}

void RealtimeDriver::Run(double maxSeconds, double reportEvery, const PacingReport& report) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kSlow = std::chrono::microseconds(17500);
    const auto start = Clock::now();
    auto last = start;
    auto stretchStart = start;
    double stretchCpu = ThreadCpuSeconds();
    FramePacing stretch;
    auto flush = [&](Clock::time_point now) {
        // An empty stretch is not reported, so a run that ends right after a periodic report does
        // not add another one of zero frames.
        if (!report || stretch.frames == 0) return;
        stretch.seconds = std::chrono::duration<double>(now - stretchStart).count();
        const double cpu = ThreadCpuSeconds();
        stretch.mainCpuSeconds = cpu - stretchCpu;
        report(stretch);
        stretch = {};
        stretchStart = now;
        stretchCpu = cpu;
    };
    FrameBeat beat(start, g_presentPaced);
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
        // Read anew each frame, so a changed target takes effect at once; zero or less means 60, a
        // period of about 16.67 ms.
        int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
        const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        // Next may decide that the display no longer paces the frames. Comparing before and after
        // catches that change in the frame it happens.
        const bool displayPaced = beat.displayPaces();
        const auto next = beat.Next(end, period);
        if (displayPaced && !beat.displayPaces()) {
            Log::Info("the display refreshes faster than the game's frame rate: the loop paces the frames");
            if (g_stopWaiting) g_stopWaiting();
        }
        std::this_thread::sleep_until(next);
    }
    flush(Clock::now());
}

}  // namespace eng
