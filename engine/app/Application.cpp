/*
 * Runs the program from its arguments to its exit code. It parses the options, opens the event
 * stream, fixes clock and seed, starts the services and then the game. After that one of three
 * loops drives the frames: the script runner, plain headless steps or the real-time driver. Once
 * the event stream is open, every return closes it first.
 */
#include "engine/app/Application.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>

#include "engine/app/AppServices.h"
#include "engine/app/EventStream.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/RealtimeDriver.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {

// One line a stretch of windowed frames, read by the frame-rate bench.
void LogPacing(const FramePacing& p) {
    if (p.seconds <= 0) return;
    char line[200];
    // For example, 120 frames in 2 s with 6 slow ones and 0.36 s of CPU print fps=60.0,
    // slow_share=0.0500 and main_cpu_ms_per_frame=3.000.
    std::snprintf(line, sizeof line,
                  "frame pacing: frames=%d fps=%.1f slow_share=%.4f main_cpu_ms_per_frame=%.3f draw_calls=%d", p.frames,
                  p.frames / p.seconds, double(p.slowFrames) / p.frames, p.mainCpuSeconds * 1000 / p.frames,
                  Renderer::stats().drawCalls);
    Log::Info(line);
}
}  // namespace

int Application::Run(const std::vector<std::string>& args,
                     const std::function<void(const LaunchOptions&)>& registerCommands,
                     const std::function<bool(const LaunchOptions&)>& startGame) {
    std::string error;
    auto parsed = LaunchOptions::Parse(args, &error);
    if (!parsed) {
        std::fprintf(stderr, "pawhaven: %s\n%s", error.c_str(), LaunchOptions::Usage());
        return 1;
    }
    // Runs ahead of the help branch so that the printed list can include the game's commands. The
    // services are not set up yet at this point.
    registerCommands(*parsed);
    if (parsed->help) {
        std::printf("%s\nScript commands (--script FILE|-, one a line):\n", LaunchOptions::Usage());
        std::fputs(ScriptRunner::CommandList().c_str(), stdout);
        return 0;
    }
    const LaunchOptions options = *parsed;
    if (!EventStream::Open(options.events)) return 1;

    if (options.headless) {
        double start = 0;
        WallClock::ParseLocalIso(options.clock.c_str(), &start);
        WallClock::SetVirtual(start);
    }
    uint32_t seed = options.seedGiven
                        ? options.seed
                        : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Seeded before the services and the game start, so that random draws during start-up follow
    // the seed too.
    Random::InitState(seed);
    AppServices::Init(options);

    // Opened before the game starts, so a wrong path fails at once.
    std::ifstream scriptFile;
    if (!options.script.empty() && options.script != "-") {
        std::error_code ec;
        // Opening a directory as a stream can succeed on Linux, hence the check for a regular
        // file; the error code keeps a missing path from throwing.
        if (std::filesystem::is_regular_file(options.script, ec)) scriptFile.open(options.script);
        if (!scriptFile.is_open()) {
            std::fprintf(stderr, "pawhaven: cannot read the script %s: not a readable file\n", options.script.c_str());
            EventStream::Close();
            return 1;
        }
    }

    if (!startGame(options)) {
        std::fprintf(stderr, "pawhaven: the game could not start (see the log above)\n");
        EventStream::Close();
        return 1;
    }

    // A limit past the frame counter's range is no limit at all.
    const double limit = std::min(options.seconds * 60.0 + 0.5, double(std::numeric_limits<int>::max()));
    // The added half rounds to the nearest frame: 2.5 s gives 150.5, cut to 150. Zero or negative
    // seconds give -1, which means no limit.
    const int maxFrames = options.seconds > 0 ? static_cast<int>(limit) : -1;
    if (!options.script.empty()) {
        // A script takes over the loop in headless and windowed runs alike, and its result becomes
        // the exit code in place of Loop::exitCode().
        int code = ScriptRunner::Run(options.script == "-" ? std::cin : scriptFile, maxFrames);
        EventStream::Close();
        return code;
    }
    if (options.headless) {
        while (!Loop::quitRequested() && (maxFrames < 0 || Time::frameCount() < maxFrames))
            HeadlessDriver::Step();
    } else {
        // Off unless asked for (the frame-rate bench asks): players need no such lines.
        const double every = AppServices::settings().GetFloat("debug.frame_stats_seconds", 0);
        RealtimeDriver::Run(options.seconds, every, every > 0 ? RealtimeDriver::PacingReport(LogPacing) : nullptr);
    }
    int code = Loop::exitCode();
    EventStream::Close();
    return code;
}

}  // namespace eng
