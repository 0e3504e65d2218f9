// The debug panel lies over the screens it opens: a guided lesson it starts
// must show in front, with its hand, and the panel out of the way.
#include <gtest/gtest.h>

#include <string>

#include "LiveGame.h"

namespace {

using e2e::LiveGame;

constexpr const char* kPanel = "Canvas/UI/Popup/HackScreen";

// The ASSERT macros return from this helper only, so after a failed step the calling test still
// goes on to its next line, with the failure recorded.
void OpenPanelOnTheHome(LiveGame& game) {
    ASSERT_TRUE(game.Run("wait-until screen HomeUI 30"));
    ASSERT_TRUE(game.Run("wait 1"));
    // The paw opens the panel when held.
    ASSERT_TRUE(game.Run("down 0 60 1860"));
    // The pointer stays down through this wait, and that is what makes the press a hold. Lifting
    // it earlier would turn it into a shorter press.
    ASSERT_TRUE(game.Run("wait 1.6"));
    ASSERT_TRUE(game.Run("up 0"));
    ASSERT_TRUE(game.Run("wait-until screen HackScreen 2"));
    ASSERT_TRUE(game.Run("wait 0.5"));
}

TEST(DebugPanel, TheTeethLessonShowsOnTheTeethScreenWithThePanelClosed) {
    TempDir dir;
    LiveGame game(dir);
    // Uses EXPECT because ASSERT cannot return from a lambda that yields a bool. Comparing with
    // true makes a dump without the field count as not active.
    auto active = [&](const std::string& path) {
        EXPECT_TRUE(game.Run("dump " + path)) << path;
        return game.LastDump()["active"] == true;
    };
    OpenPanelOnTheHome(game);
    ASSERT_TRUE(game.Run(std::string("tap-node ") + kPanel + "/Card/Lessons/TutorialBrushTeethBtn"));
    ASSERT_TRUE(game.Run("wait-until screen BrushTeethUI 2"));
    ASSERT_TRUE(game.Run("wait 0.5"));
    EXPECT_FALSE(active(kPanel)) << "the panel steps aside for the lesson";
    EXPECT_FALSE(active("Canvas/UI/Menu/HomeUI")) << "the lesson ends in the room, not over the home";
    ASSERT_TRUE(game.Run("wait 3"));
    EXPECT_TRUE(active("Canvas/TutorialGUI/Hand2")) << "the lesson's hand leads from the brush to the pet";
    EXPECT_EQ(game.Finish(), 0);
}

TEST(DebugPanel, TheSleepLessonFromTheHomeShowsInTheRoomWithItsPetAndSeatInSight) {
    TempDir dir;
    // One owned pet and one owned cushion give the lesson both things it has to point at.
    LiveGame game(dir, {"--pref", "pet_cat=1", "--pref", "fur_cushion=1"});
    auto dump = [&](const std::string& path) {
        EXPECT_TRUE(game.Run("dump " + path)) << path;
        return game.LastDump();
    };
    OpenPanelOnTheHome(game);
    ASSERT_TRUE(game.Run(std::string("tap-node ") + kPanel + "/Card/Lessons/TutorialSleepBtn"));
    ASSERT_TRUE(game.Run("wait-until screen GamePlayUI 2"));
    ASSERT_TRUE(game.Run("wait 2.5"));
    EXPECT_FALSE(dump(kPanel)["active"]) << "the panel steps aside for the lesson";
    EXPECT_FALSE(dump("Canvas/UI/Menu/HomeUI")["active"]) << "the lesson points into the room, not at the home";
    for (const char* circle : {"Canvas/TutorialGUI/LightCircleCharacter", "Canvas/TutorialGUI/LightCircleSeat"}) {
        const auto node = dump(circle);
        ASSERT_TRUE(node["active"]) << circle;
        // The first screen coordinate runs across a view 1080 wide, and both limits are exclusive:
        // 540 passes, while 0 and 1080 fail. An active circle outside the view would be no help to
        // the player, so being active is not enough.
        const float x = node["screen"][0].get<float>();
        EXPECT_GT(x, 0) << circle << " is left of the view";
        EXPECT_LT(x, 1080) << circle << " is right of the view";
    }
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
