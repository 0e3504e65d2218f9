// Runs the game executable headless with a script and reads its event stream.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <functional>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/TempDir.h"
#include "support/GameRun.h"

namespace {

using nlohmann::json;
using testing_support::First;
using testing_support::GameRun;
using testing_support::RunGame;

// Builds a predicate for First, or for a direct call on one event. It keeps the two pointers and
// not the text, so pass string literals or strings that outlive it. The screen is read with a
// default, since not every event has to carry that key.
auto Screen(const char* kind, const char* id) {
    return [kind, id](const json& e) { return e["kind"] == kind && e.value("screen", "") == id; };
}

// Takes the duration from the layout in the build folder, so the test follows a change of the
// content without an edit here.
double LoadingTime() {
    std::ifstream in(std::string(PH_BINARY_DIR) + "/content/ui/LoadingUI.json");
    json layout = json::parse(in);
    for (const json& c : layout["components"])
        if (c["type"] == "LoadingUI") return c["loadingTime"].get<double>();
    // Zero means no LoadingUI component was found; the caller asserts a positive value before
    // using it.
    return 0;
}

bool IsPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, 8> magic{};
    in.read(magic.data(), magic.size());
    return in && std::string(magic.data(), 8) == "\x89PNG\r\n\x1a\n";
}

TEST(StartupE2E, ReachesTheHomeScreenLoadingTimeAfterTheLoadingScreenAndTakesScreenshots) {
    TempDir dir;
    const double loadingTime = LoadingTime();
    ASSERT_GT(loadingTime, 0);
    // The wait is half a second longer than the loading time, so the home screen has its turn
    // before the second screenshot and the quit. The script has five lines, which the loop over
    // done events below relies on.
    GameRun run = RunGame(dir, "wait-until screen LoadingUI 15\n"
                           "screenshot loading\n"
                           "wait " + std::to_string(loadingTime + 0.5) + "\n"
                           "screenshot home\n"
                           "quit\n");
    ASSERT_EQ(run.exitCode, 0);
    auto opened = First(run, Screen("screen_open", "LoadingUI"));
    ASSERT_TRUE(opened);
    // The home screen opens, or, while its asset does not exist, its opening is attempted and logged.
    auto home = First(run, [](const json& e) {
        // The fields other than kind are read with defaults, so an event lacking one simply does
        // not match.
        return (e["kind"] == "screen_open" && e.value("screen", "") == "HomeUI") ||
               (e["kind"] == "log" && e.value("level", "") == "error" &&
                e.value("text", "").find("HomeUI") != std::string::npos);
    });
    ASSERT_TRUE(home);
    // Measured between the two events in game time. The tolerance is 0.025 seconds, one and a half
    // frames at 60 frames per second.
    EXPECT_NEAR((*home)["gt"].get<double>() - (*opened)["gt"].get<double>(), loadingTime, 1.5 / 60);
    auto closed = First(run, Screen("screen_close", "LoadingUI"));
    ASSERT_TRUE(closed);
    // The change of screens must happen within a single frame, with no frame between the closing
    // and the opening.
    EXPECT_EQ((*closed)["frame"], (*home)["frame"]);
    for (int line = 1; line <= 5; ++line)
        EXPECT_TRUE(First(run, [line](const json& e) { return e["kind"] == "done" && e["line"] == line; })) << line;
    EXPECT_TRUE(IsPng(dir / "shots/loading.png"));
    EXPECT_TRUE(IsPng(dir / "shots/home.png"));
}

TEST(StartupE2E, AnOutageFreezesGameTimeBehindTheInternetPopup) {
    TempDir dir;
    // The last wait leaves time for the popup to slide out after the network returns; without it
    // the script could end before the close event.
    GameRun run = RunGame(dir, "wait-until screen LoadingUI 15\n"
                           "network offline\n"
                           "wait-until screen InternetPopup 1\n"
                           "wait 2\n"
                           "network online\n"
                           "wait 0.6\n");
    ASSERT_EQ(run.exitCode, 0);
    auto open = First(run, Screen("screen_open", "InternetPopup"));
    auto close = First(run, Screen("screen_close", "InternetPopup"));
    ASSERT_TRUE(open && close);
    int opens = 0;
    // First stops at the first match, so repeats have to be counted over the whole stream.
    for (const json& e : run.events) opens += Screen("screen_open", "InternetPopup")(e) ? 1 : 0;
    EXPECT_EQ(opens, 1) << "reopened every frame of the outage, announced once";
    // The same two events are compared on both clocks: more than 1.9 seconds must pass in t,
    // against the two seconds waited offline, while gt may advance only about 0.37 to 0.43.
    EXPECT_GT((*close)["t"].get<double>() - (*open)["t"].get<double>(), 1.9) << "real time goes on";
    // Game time stands still through the outage and runs again for the slide-out.
    EXPECT_NEAR((*close)["gt"].get<double>() - (*open)["gt"].get<double>(), 0.4, 2.0 / 60) << "game time stands still";
}

TEST(StartupE2E, OfflineFromTheStartShowsThePopupOnceHomeIsIn) {
    TempDir dir;
    // No network command is used here; the outage comes from the extra argument alone, so it is
    // there before the first script line.
    GameRun run = RunGame(dir, "wait-until screen InternetPopup 15\nscreenshot offline\n", "--offline");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(IsPng(dir / "shots/offline.png"));
}

}  // namespace
