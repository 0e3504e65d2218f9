#include "engine/app/Application.h"

#include <chrono>
#include <cstdio>

#include "engine/app/EventStream.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/RealtimeDriver.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"

namespace eng {
namespace {
LaunchOptions g_options;
}

const LaunchOptions& Application::options() { return g_options; }

int Application::Run(const std::vector<std::string>& args,
                     const std::function<bool(const LaunchOptions&)>& startGame) {
    std::string error;
    auto parsed = LaunchOptions::Parse(args, &error);
    if (!parsed) {
        std::fprintf(stderr, "pawhaven: %s\n%s", error.c_str(), LaunchOptions::Usage());
        return 1;
    }
    g_options = *parsed;
    if (!EventStream::Open(g_options.events)) return 1;

    if (g_options.headless) {
        double start = 0;
        WallClock::ParseLocalIso(g_options.clock.c_str(), &start);
        WallClock::SetVirtual(start);
    }
    uint32_t seed = g_options.seedGiven
                        ? g_options.seed
                        : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Random::InitState(seed);

    if (!startGame(g_options)) {
        std::fprintf(stderr, "pawhaven: the game could not start (see the log above)\n");
        EventStream::Close();
        return 1;
    }

    if (g_options.headless) {
        const int maxFrames = g_options.seconds > 0 ? static_cast<int>(g_options.seconds * 60.0 + 0.5) : -1;
        while (!Loop::quitRequested() && (maxFrames < 0 || Time::frameCount() < maxFrames))
            HeadlessDriver::Step();
    } else {
        RealtimeDriver::Run(g_options.seconds);
    }
    int code = Loop::exitCode();
    EventStream::Close();
    return code;
}

}  // namespace eng
