// Desktop conventions through the real game: Escape closes the screen in
// front as its close button would, takes the room back home and leaves the
// home screen alone; a minimised game stands still until it is back.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/TempDir.h"
#include "support/GameRun.h"

namespace {

using nlohmann::json;
using testing_support::GameRun;

// The event that reported the script's line done.
json Done(const GameRun& run, int line) {
    // Script lines count from 1, as in the numbers beside the script below.
    for (const json& e : run.events)
        if (e["kind"] == "done" && e["line"] == line) return e;
    // A line that never finished gives an empty object. Reading a number such as its frame from
    // that throws, which fails the test instead of passing with a made-up value.
    return json::object();
}

// Counts how often a screen closed after one script line was done and up to the moment another
// was. The start frame is left out and the end frame is included: with the lines done at frames
// 900 and 960, a close at 900 is not counted and one at 960 is.
int Closes(const GameRun& run, const std::string& screen, int fromLine, int toLine) {
    int from = Done(run, fromLine)["frame"].get<int>(), to = Done(run, toLine)["frame"].get<int>();
    int n = 0;
    for (const json& e : run.events)
        if (e["kind"] == "screen_close" && e["screen"] == screen && e["frame"] > from && e["frame"] <= to) ++n;
    return n;
}

TEST(DesktopShellE2E, EscapeClosesTheFrontScreenAndABackgroundedGameStandsStill) {
    TempDir dir;
    // The checks below refer to these lines by number, so adding or removing a line means
    // renumbering both the comments here and the arguments of Closes and Done.
    GameRun run = testing_support::RunGame(dir,
                                           "wait-until screen HomeUI 20\n"                      // 1
                                           "wait 1\n"                                           // 2
                                           "press Escape\n"                                     // 3
                                           "wait 0.5\n"                                         // 4
                                           "tap-node Canvas/UI/Menu/HomeUI/Play/Pulse/PlayBtn\n"  // 5
                                           "wait-until screen GamePlayUI 5\n"                   // 6
                                           "wait 2.5\n"                                         // 7
                                           "press Escape\n"                                     // 8
                                           "wait-until screen HomeUI 3\n"                       // 9
                                           "wait 1\n"                                           // 10
                                           "tap-node Canvas/UI/Menu/HomeUI/Play/Pulse/PlayBtn\n"  // 11
                                           "wait-until screen GamePlayUI 5\n"                   // 12
                                           "wait 2.5\n"                                         // 13
                                           "tap-node Canvas/UI/Menu/GamePlayUI/ShopBtn\n"       // 14
                                           "wait-until screen ShopUI 3\n"                       // 15
                                           "wait 1\n"                                           // 16
                                           "press Escape\n"                                     // 17
                                           "wait-until screen GamePlayUI 3\n"                   // 18
                                           "wait 2.5\n"                                         // 19
                                           "tap-node Canvas/UI/Menu/GamePlayUI/ClubBtn\n"       // 20
                                           "wait-until screen ClubPopup 3\n"                    // 21
                                           "wait 1\n"                                           // 22
                                           "press Escape\n"                                     // 23
                                           "wait 1\n"                                           // 24
                                           "app background\n"                                   // 25
                                           "wait 10\n"                                          // 26
                                           "app foreground\n"                                   // 27
                                           "wait 1\n"                                           // 28
                                           "quit\n");
    // Everything after this reads events by script line, so a run that broke off must end the test
    // here.
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(Closes(run, "HomeUI", 2, 4), 0) << "Escape on the home screen does nothing";
    EXPECT_EQ(Closes(run, "GamePlayUI", 7, 9), 1) << "in the room it goes home, as the home button does";
    EXPECT_EQ(Closes(run, "ShopUI", 16, 18), 1) << "the shop closes as its close button would";
    EXPECT_EQ(Closes(run, "ClubPopup", 22, 24), 1);

    // The clock is read when "app background" is done, which makes it the base for both
    // comparisons.
    const double before = Done(run, 25)["gt"].get<double>();
    EXPECT_NEAR(Done(run, 26)["gt"].get<double>(), before, 1e-6) << "no game time passes in the background";
    EXPECT_NEAR(Done(run, 28)["gt"].get<double>(), before + 1, 0.05) << "and it runs again on return";
}

}  // namespace
