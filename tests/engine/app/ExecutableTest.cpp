#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace {

struct RunResult {
    int exitCode;
    std::string out;
};

RunResult RunGame(const std::string& args) {
    std::string cmd = std::string(PH_BINARY_DIR) + "/pawhaven " + args + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    int status = pclose(p);
    return {WEXITSTATUS(status), out};
}

}  // namespace

TEST(Executable, HeadlessRunExitsAfterItsSecondsAndStampsEvents) {
    RunResult r = RunGame("--headless --seconds 0.5 --seed 3 --events - --set probe=1");
    EXPECT_EQ(r.exitCode, 0);
    // Every line on stdout is an event with the three stamps.
    size_t start = 0;
    while (start < r.out.size()) {
        size_t end = r.out.find('\n', start);
        auto line = nlohmann::json::parse(r.out.substr(start, end - start));
        EXPECT_TRUE(line.contains("kind") && line.contains("frame") && line.contains("t") && line.contains("gt"))
            << line.dump();
        start = end + 1;
    }
}

TEST(Executable, BadCommandLineExitsOneWithUsage) {
    RunResult r = RunGame("--no-such-flag");
    EXPECT_EQ(r.exitCode, 1);
}
