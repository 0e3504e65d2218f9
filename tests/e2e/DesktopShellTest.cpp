// Desktop conventions through the real game: Escape closes the screen in
// front as its close button would and leaves the home screen and the room
// alone; a minimised game stands still until it is back.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/TempDir.h"
#include "support/GameRun.h"

namespace {

using nlohmann::json;
using testing_support::GameRun;

// The event that reported the script's line done.
json Done(const GameRun& run, int line) {
    for (const json& e : run.events)
        if (e["kind"] == "done" && e["line"] == line) return e;
    return json::object();
}

int Closes(const GameRun& run, const std::string& screen, int fromLine, int toLine) {
    int from = Done(run, fromLine)["frame"].get<int>(), to = Done(run, toLine)["frame"].get<int>();
    int n = 0;
    for (const json& e : run.events)
        if (e["kind"] == "screen_close" && e["screen"] == screen && e["frame"] > from && e["frame"] <= to) ++n;
    return n;
}

TEST(DesktopShellE2E, EscapeClosesTheFrontScreenAndABackgroundedGameStandsStill) {
    TempDir dir;
    GameRun run = testing_support::RunGame(dir,
                                           "wait-until screen HomeUI 20\n"                      // 1
                                           "wait 1\n"                                           // 2
                                           "press Escape\n"                                     // 3
                                           "wait 0.5\n"                                         // 4
                                           "tap-node Canvas/UI/Menu/HomeUI/Play/Pulse/PlayBtn\n"  // 5
                                           "wait-until screen GamePlayUI 5\n"                   // 6
                                           "wait 2.5\n"                                         // 7
                                           "press Escape\n"                                     // 8
                                           "wait 0.5\n"                                         // 9
                                           "tap-node Canvas/UI/Menu/GamePlayUI/ShopBtn\n"       // 10
                                           "wait-until screen ShopUI 3\n"                       // 11
                                           "wait 1\n"                                           // 12
                                           "press Escape\n"                                     // 13
                                           "wait-until screen GamePlayUI 3\n"                   // 14
                                           "wait 2.5\n"                                         // 15
                                           "tap-node Canvas/UI/Menu/GamePlayUI/ClubBtn\n"       // 16
                                           "wait-until screen ClubPopup 3\n"                    // 17
                                           "wait 1\n"                                           // 18
                                           "press Escape\n"                                     // 19
                                           "wait 1\n"                                           // 20
                                           "app background\n"                                   // 21
                                           "wait 10\n"                                          // 22
                                           "app foreground\n"                                   // 23
                                           "wait 1\n"                                           // 24
                                           "quit\n");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(Closes(run, "HomeUI", 2, 4), 0) << "Escape on the home screen does nothing";
    EXPECT_EQ(Closes(run, "GamePlayUI", 7, 9), 0) << "nor in the room";
    EXPECT_EQ(Closes(run, "ShopUI", 12, 14), 1) << "the shop closes as its close button would";
    EXPECT_EQ(Closes(run, "ClubPopup", 18, 20), 1);

    const double before = Done(run, 21)["gt"].get<double>();
    EXPECT_NEAR(Done(run, 22)["gt"].get<double>(), before, 1e-6) << "no game time passes in the background";
    EXPECT_NEAR(Done(run, 24)["gt"].get<double>(), before + 1, 0.05) << "and it runs again on return";
}

}  // namespace
