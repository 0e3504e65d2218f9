#pragma once
// The command line:
//   pawhaven [--headless] [--data-dir DIR] [--seed N] [--clock ISO-LOCAL-TIME]
//            [--script FILE|-] [--seconds S] [--screenshot-dir DIR]
//            [--events FILE|-] [--online|--offline] [--pref KEY=VALUE]...
//            [--set KEY=VALUE]...
//   pawhaven --help
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

struct LaunchOptions {
    bool help = false;  // print the usage and start nothing
    bool headless = false;
    std::string dataDir;  // empty: the platform's preference folder
    uint32_t seed = 0;
    bool seedGiven = false;
    std::string clock = "2026-01-01T12:00:00";
    bool clockGiven = false;
    std::string script;  // FILE or "-"
    double seconds = 0;  // 0: no limit
    std::string screenshotDir = ".";
    std::string events;  // FILE or "-"
    std::optional<bool> online;
    std::vector<std::pair<std::string, int>> prefs;
    std::vector<std::pair<std::string, std::string>> settings;

    // Returns nullopt and fills error on a bad command line.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string* error);
    static const char* Usage();
};

}  // namespace eng
