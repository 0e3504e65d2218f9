/*
 * Runs the built game as a child process and judges it by its exit code and the JSON event lines
 * it prints. A test passes its arguments through a shell; where a script is needed, WriteScript
 * puts it in the binary directory first and the path goes on the command line. Events turns the
 * captured output back into JSON, and the last events tell how far the script came.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/TempDir.h"

namespace {

struct RunResult {
    int exitCode;
    std::string out;
};

// Every run starts from a fixed seed and a data folder of its own; the
// arguments come after, so a case may give its own.
RunResult RunGame(const std::string& args) {
    // A local of the whole function, so it lives until pclose has waited for the game to end.
    TempDir data;
    // The shell that popen starts splits the string and strips quotes, so a pair of single quotes
    // in args arrives as an empty argument. Standard error is dropped, which leaves the output
    // free of log lines.
    std::string cmd = std::string(PH_BINARY_DIR) + "/pawhaven --seed 1 --data-dir " + data.path() + " " +
                      args + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    // The output has been read to its end by now, so the child cannot be stuck on a full pipe
    // while pclose waits for it.
    int status = pclose(p);
    return {WEXITSTATUS(status), out};
}

}  // namespace

TEST(Executable, HeadlessRunExitsAfterItsSecondsAndStampsEvents) {
    RunResult r = RunGame("--headless --seconds 0.5 --seed 3 --events - --set probe=1");
    EXPECT_EQ(r.exitCode, 0);
    // Every line on stdout is an event with the three stamps.
    size_t start = 0;
    // Every event, the last included, must end in a newline: start then lands exactly on the size
    // and the loop ends.
    while (start < r.out.size()) {
        size_t end = r.out.find('\n', start);
        auto line = nlohmann::json::parse(r.out.substr(start, end - start));
        EXPECT_TRUE(line.contains("kind") && line.contains("frame") && line.contains("t") && line.contains("gt"))
            << line.dump();
        start = end + 1;
    }
}

// Replaces any earlier script of the same name, so a case must run its script before the next one
// is written.
std::string WriteScript(const std::string& name, const std::string& text) {
    std::string path = std::string(PH_BINARY_DIR) + "/" + name + ".script";
    FILE* f = fopen(path.c_str(), "w");
    fputs(text.c_str(), f);
    fclose(f);
    return path;
}

// Parses the output line by line; a line that is not JSON makes parse throw, which fails the
// calling test.
std::vector<nlohmann::json> Events(const std::string& out) {
    std::vector<nlohmann::json> events;
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        events.push_back(nlohmann::json::parse(out.substr(start, end - start)));
        start = end + 1;
    }
    return events;
}

TEST(Executable, ScriptRunsInLockstepAndReportsEachLine) {
    struct Case {
        const char* name;
        const char* script;
        const char* extra;
        int exitCode;
        const char* lastKind;
        int lastLine;
    };
    // A failed command exits with 1, a run stopped by its --seconds limit with 2. At 60 frames a
    // second 40000000 s would be 2.4 billion frames, more than the 2147483647 a 32-bit int can
    // count.
    const Case cases[] = {
        {"ok", "# comment\nwait 0.5\n\nwait 0.25\nquit\nwait 100\n", "", 0, "done", 5},
        {"unknown", "wait 0.1\nfly away\n", "", 1, "error", 2},
        {"badargs", "wait soon\n", "", 1, "error", 1},
        {"timeout", "wait-until screen HomeUI 0.5\n", "", 1, "error", 1},
        {"dump", "network offline\ndump\ndump NoSuchNode\n", "", 1, "error", 3},
        {"seconds", "wait 5\n", "--seconds 1", 2, "", 0},
        {"huge seconds are no limit", "wait 0.1\n", "--seconds 40000000", 0, "done", 1},
        {"wait beyond float", "wait 1e30\n", "", 1, "error", 1},
        {"wait beyond the frame count", "wait 40000000\n", "", 1, "error", 1},
        {"drag for ever", "drag 0 0 10 10 1e30\n", "", 1, "error", 1},
        {"drag held for ever", "drag 0 0 10 10 1 1e30\n", "", 1, "error", 1},
        {"drag far off", "drag 1e30 0 10 10 1\n", "", 1, "error", 1},
        {"timeout beyond the frame count", "wait-until event pref 40000000\n", "", 1, "error", 1},
        {"long screenshot name", nullptr, "--screenshot-dir /tmp", 1, "error", 1},
    };
    const std::string longShot = "screenshot " + std::string(300, 'a') + "\n";
    for (const auto& c : cases) {
        std::string path = WriteScript("case", c.script ? c.script : longShot);
        RunResult r = RunGame(std::string("--headless --events - --script ") + path + " " + c.extra);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name;
        if (!*c.lastKind) continue;
        // Only the events that close a script line are kept, so back() is the last line that ran.
        std::vector<nlohmann::json> done;
        for (auto& e : Events(r.out))
            if (e["kind"] == "done" || e["kind"] == "error") done.push_back(e);
        ASSERT_FALSE(done.empty()) << c.name;
        EXPECT_EQ(done.back()["kind"], c.lastKind) << c.name;
        EXPECT_EQ(done.back()["line"], c.lastLine) << c.name;
    }
    // Lockstep: the second wait ends exactly 45 frames in.
    RunResult r = RunGame("--headless --events - --script " + WriteScript("ok", cases[0].script));
    std::vector<int> frames;
    for (auto& e : Events(r.out))
        if (e["kind"] == "done") frames.push_back(e["frame"]);
    // 0.5 s is 30 frames, 0.25 s adds 15 more, and quit is done within that same frame 45.
    EXPECT_EQ(frames, (std::vector<int>{30, 45, 45}));
}

TEST(Executable, BadCommandLineExitsOneWithUsage) {
    // The second entry gives a directory as the script. The empty data folder takes effect because
    // it follows the one RunGame passes.
    for (const std::string& args : std::vector<std::string>{"--no-such-flag", "--headless --script " + std::string(PH_BINARY_DIR),
                             "--headless --script /no/such/script", "--headless --data-dir ''"})
        EXPECT_EQ(RunGame(args).exitCode, 1) << args;
}

TEST(Executable, HelpPrintsTheUsageAndStartsNothing) {
    RunResult r = RunGame("--help");
    EXPECT_EQ(r.exitCode, 0);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(r.out.rfind("usage: pawhaven [--headless]", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("--set KEY=VALUE"), std::string::npos) << r.out;
    // The script commands of every layer, each with its arguments: the
    // runner's own, the engine's fingers, the game's and the room's.
    for (const char* line :
         {"\n  wait-until screen ID [TIMEOUT] | event KIND [NAME] [TIMEOUT]\n", "\n  quit\n",
          "\n  drag-node FROM TO S [HOLD]\n", "\n  dump [PATH]\n", "\n  set-pref KEY VALUE\n",
          "\n  soak-check [TIMEOUT]\n", "\n  app background|foreground\n", "\n  pan-to PATH\n",
          "\n  play-furniture PET_INDEX FURNITURE_ID\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
}

TEST(Executable, BadArgumentsNameTheCommandsSynopsis) {
    struct Case {
        const char* script;
        const char* message;
    };
    // Each script has one mistake: tap lacks its Y, wait-until names neither screen nor event, and
    // speak gets a word where an index belongs.
    const Case cases[] = {
        {"tap 10\n", "tap X Y [FINGER]"},
        {"wait-until nothing\n", "wait-until screen ID [TIMEOUT] | event KIND [NAME] [TIMEOUT]"},
        {"speak first cat\n", "speak PET_INDEX REQUEST_ID"},
    };
    for (const Case& c : cases) {
        RunResult r = RunGame("--headless --events - --script " + WriteScript("synopsis", c.script));
        EXPECT_EQ(r.exitCode, 1) << c.script;
        std::vector<nlohmann::json> events = Events(r.out);
        ASSERT_FALSE(events.empty()) << c.script;
        EXPECT_EQ(events.back()["kind"], "error") << c.script;
        // A missing message reads as an empty string and fails the comparison instead of throwing.
        EXPECT_EQ(events.back().value("message", ""), c.message) << c.script;
    }
}
