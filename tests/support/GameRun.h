/*
 * RunGame goes through the shell, reads the game's standard output to its end and parses each line
 * as one JSON event; First then searches those events in order. An exit code of -1 means that the
 * command did not start or did not exit normally.
 */
#pragma once
// Runs the game executable headless with a script in a temporary data folder
// and collects its event stream, for end-to-end tests.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/TempDir.h"

namespace testing_support {

using nlohmann::json;

struct GameRun {
    int exitCode = -1;
    std::vector<json> events;
};

inline GameRun RunGame(const TempDir& dir, const std::string& script, const std::string& extra = "",
                       int seed = 7) {
    std::string scriptPath = dir / "script.txt";
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the game opens it.
    std::ofstream(scriptPath) << script;
    std::string cmd = std::string(PH_BINARY_DIR) + "/pawhaven --headless --seed " + std::to_string(seed) +
                      " --data-dir " + dir.path() +
                      " --screenshot-dir " + (dir / "shots") + " --script " + scriptPath + " --events - " + extra +
                      " 2>/dev/null";
    GameRun run;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    std::string out;
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    int status = pclose(p);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        // On a last line without a newline, end is npos and substr clips the huge length to what
        // is left. A line that is not JSON throws.
        run.events.push_back(json::parse(out.substr(start, end - start)));
        start = end == std::string::npos ? out.size() : end + 1;
    }
    return run;
}

inline std::optional<json> First(const GameRun& run, const std::function<bool(const json&)>& match) {
    for (const json& e : run.events)
        if (match(e)) return e;
    return std::nullopt;
}

}  // namespace testing_support
