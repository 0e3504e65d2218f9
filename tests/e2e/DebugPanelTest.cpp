// The debug panel lies over the screens it opens: a guided lesson it starts
// must show in front, with its hand, and the panel out of the way.
#include <gtest/gtest.h>

#include <string>

#include "LiveGame.h"

namespace {

using e2e::LiveGame;

constexpr const char* kPanel = "Canvas/UI/Popup/HackScreen";

TEST(DebugPanel, TheTeethLessonShowsOnTheTeethScreenWithThePanelClosed) {
    TempDir dir;
    LiveGame game(dir);
    auto active = [&](const std::string& path) {
        EXPECT_TRUE(game.Run("dump " + path)) << path;
        return game.LastDump()["active"] == true;
    };
    ASSERT_TRUE(game.Run("wait-until screen HomeUI 30"));
    ASSERT_TRUE(game.Run("wait 1"));
    // The paw opens the panel when held.
    ASSERT_TRUE(game.Run("down 0 60 1860"));
    ASSERT_TRUE(game.Run("wait 1.6"));
    ASSERT_TRUE(game.Run("up 0"));
    ASSERT_TRUE(game.Run("wait-until screen HackScreen 2"));
    ASSERT_TRUE(game.Run("wait 0.5"));
    ASSERT_TRUE(game.Run(std::string("tap-node ") + kPanel + "/Card/Lessons/TutorialBrushTeethBtn"));
    ASSERT_TRUE(game.Run("wait-until screen BrushTeethUI 2"));
    ASSERT_TRUE(game.Run("wait 0.5"));
    EXPECT_FALSE(active(kPanel)) << "the panel steps aside for the lesson";
    EXPECT_FALSE(active("Canvas/UI/Menu/HomeUI")) << "the lesson ends in the room, not over the home";
    ASSERT_TRUE(game.Run("wait 3"));
    EXPECT_TRUE(active("Canvas/TutorialGUI/Hand2")) << "the lesson's hand leads from the brush to the pet";
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
