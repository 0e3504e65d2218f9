// The mini game menu from its layout: what it records, what it opens and
// where it leads back to.
#include "game/minigames/MiniGameUI.h"
#include "game/minigames/MinigameFixture.h"

using game::MiniGameUI;
using game::StaticClass;

namespace {

// `menu` stays usable after the screen is closed, because the menu is hidden and not destroyed;
// the last test relies on that.
class MiniGameMenuTest : public minigame_test::MinigameTest {
protected:
    MiniGameUI* OpenMenu() {
        menu = Open<MiniGameUI>(StaticClass::MiniGameUI, {}, true);
        Frames(1);
        return menu;
    }
    MiniGameUI* menu = nullptr;
};

TEST_F(MiniGameMenuTest, TheFirstOpeningIsRecorded) {
    // Read before opening, so the 1 below can only come from the opening itself.
    EXPECT_EQ(data->LoadDataPrefs(MiniGameUI::FirstOpenKey), 0);
    OpenMenu();
    EXPECT_EQ(data->LoadDataPrefs(MiniGameUI::FirstOpenKey), 1);
}

TEST_F(MiniGameMenuTest, EachGameOpensFreshOverTheMenuAndClosingItUncoversTheMenu) {
    OpenMenu();
    Seconds(0.5);  // the window has popped in
    struct Case {
        const char* screen;
        eng::Button* button;
    };
    for (const Case& c : {Case{StaticClass::GameMemoryUI, menu->MemoryBtn}, Case{StaticClass::GameDriveUI, menu->DriveBtn}}) {
        SCOPED_TRACE(c.screen);
        // The second round shows that closing the game leaves the menu able to open it again, and
        // that the first instance was not kept.
        for (int opening = 0; opening < 2; ++opening) {
            Click(*c.button);
            ASSERT_TRUE(screens->IsScreenActive(c.screen));
            EXPECT_EQ(screens->LoadedScreen(c.screen), nullptr) << "built anew at every opening";
            EXPECT_TRUE(menu->gameObject().activeSelf()) << "the menu stays under it";
            // LoadedScreen gives null for these games, so the open one is taken from the end of
            // the layer's list, where the latest opening stands.
            game::BaseUIMenu* shown = screens->OpenedOn(game::UILayer::Menu).back();
            // Lets the game get going before it is closed, so that closing is tried on a running
            // one.
            Seconds(2.5);
            Click(shown->transform().Find("Hud/CloseBtn")->gameObject());
            Frames(1);
            EXPECT_FALSE(screens->IsScreenActive(c.screen));
            EXPECT_TRUE(screens->IsScreenActive(StaticClass::MiniGameUI));
        }
    }
}

TEST_F(MiniGameMenuTest, CloseGoesBackToTheRoomOverlay) {
    OpenMenu();
    Seconds(0.5);
    Click(*menu->CloseBtn);
    EXPECT_FALSE(menu->gameObject().activeSelf());
    EXPECT_TRUE(screens->IsScreenActive(StaticClass::GamePlayUI));
    EXPECT_EQ(screens->LoadedScreen(StaticClass::MiniGameUI), menu) << "kept for the next visit";
}

}  // namespace
