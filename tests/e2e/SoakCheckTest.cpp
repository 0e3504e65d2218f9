// The soak's check: back to the room from wherever the game is, then the
// rules that must always hold there.
#include <gtest/gtest.h>

#include "support/GameRun.h"

namespace {

using nlohmann::json;
using testing_support::First;
using testing_support::RunGame;

TEST(SoakCheck, FindsTheWayBackToTheRoomAndChecksItsRules) {
    struct Case {
        const char* what;
        const char* steps;
        int exitCode;
        const char* message;  // part of the error, when it fails
    };
    const Case cases[] = {
        {"from the home screen", "", 0, ""},
        {"from the pet club", "tap-node Canvas/UI/Menu/HomeUI/Play/Pulse/PlayBtn\nwait-until screen GamePlayUI 5\nwait 2.5\n"
                          "tap-node Canvas/UI/Menu/GamePlayUI/ClubBtn\nwait-until screen ClubPopup 3\n",
         0, ""},
        {"with more pets owned than in the room", "set-pref pet_dog 1\n", 1, "invariant: 2 pets owned but 1 in the room"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        auto run = RunGame(dir, std::string("wait-until screen HomeUI 30\nwait 1\n") + c.steps + "soak-check 30\nquit\n",
                           "--pref pet_cat=1");
        EXPECT_EQ(run.exitCode, c.exitCode);
        if (*c.message) {
            EXPECT_TRUE(First(run, [&](const json& e) {
                return e["kind"] == "error" && e["message"].get<std::string>().find(c.message) != std::string::npos;
            }));
        }
    }
}

}  // namespace
