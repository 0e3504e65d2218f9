/*
 * Runs the home screen through its opening, its buttons and its closing, and checks what is shown,
 * heard and counted. Each test opens the screen through OpenHome, lets game time pass with Frames
 * or Seconds, and then taps nodes found by their path under the home root. Time matters
 * throughout: the tests that tap wait first, so that the pop-in is over, and the later checks sit
 * just before or just after a duration read from the screen, the transition or the settings panel.
 */
#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/canvas/Text.h"
#include "game/audio/SettingsPanel.h"
#include "game/data/DynamicDataManager.h"
#include "game/economy/CurrencyBar.h"
#include "game/economy/HomeUI.h"
#include "game/ui/StaticClass.h"
#include "game/home/HomeScreenFixture.h"

using namespace eng;
using game::HomeUI;
using game::StaticClass;
using home_test::kHack;
using home_test::kHome;

namespace {

class HomeUITest : public home_test::HomeScreenFixture {
protected:
    // A null result, whether nothing opened or the screen has another type, is reported with
    // EXPECT and still returned, because the ASSERT macros cannot be used in a function that
    // returns a value.
    HomeUI* OpenHome() {
        auto* home = dynamic_cast<HomeUI*>(screens->OpenUI(StaticClass::HomeUI, {}, game::CanvasManager::kInFront, true));
        EXPECT_NE(home, nullptr);
        Frames(1);  // its first frame binds the buttons
        return home;
    }
    // Reads x alone as the measure of the whole scale. The path must name an existing object,
    // since the result of Find is used directly.
    static float ScaleOf(const std::string& path) { return GameObject::Find(path)->transform().localScale().x; }
};

}  // namespace

TEST_F(HomeUITest, OpeningPlaysTheHomeTuneAndPopsEverythingIn) {
    HomeUI* home = OpenHome();
    ASSERT_FALSE(home->PopItems.empty());
    const std::string logo = std::string(kHome) + "/Logo";
    EXPECT_LT(ScaleOf(logo), 0.2f) << "nothing appears abruptly";
    float peak = 0;
    // The overshoot lasts only a few frames, so the largest scale over the whole pop is kept; a
    // single look at the end would see 1 and miss it.
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        peak = std::max(peak, ScaleOf(logo));
    }
    EXPECT_GT(peak, 1.02f) << "a small overshoot";
    for (GameObject* item : home->PopItems) EXPECT_FLOAT_EQ(item->transform().localScale().x, 1) << item->name();

    Seconds(1);
    ASSERT_NE(audio->BGSource->currentClip(), nullptr);
    EXPECT_EQ(audio->BGSource->currentClip()->name(), "music_0");

    // A second opening pops again and keeps the scales the layout gave.
    screens->CloseUI(StaticClass::HomeUI);
    // The new result is not stored: the loop below goes on using the first pointer, which relies
    // on the closed screen having stayed loaded and being shown again.
    OpenHome();
    Seconds(2);
    for (GameObject* item : home->PopItems) EXPECT_FLOAT_EQ(item->transform().localScale().x, 1) << item->name();
}

TEST_F(HomeUITest, PlayCoversTheScreenThenOpensTheOverlayAndClosesHome) {
    // Must come before the tap, so that the overlay has a layout to open from. The next test
    // leaves this out and gets the "not found" line instead.
    WriteStandIn(StaticClass::GamePlayUI);
    OpenHome();
    Seconds(1.5);
    TapNode(std::string(kHome) + "/Play/Pulse/PlayBtn");
    EXPECT_TRUE(transition->isTransitioning());
    EXPECT_FALSE(Showing(StaticClass::GamePlayUI)) << "not before the screen is covered";
    EXPECT_TRUE(Showing(StaticClass::HomeUI));

    Seconds(transition->timeShow + 0.05);
    ASSERT_TRUE(Showing(StaticClass::GamePlayUI));
    EXPECT_FALSE(Showing(StaticClass::HomeUI));
    home_test::StandInScreen* overlay = StandIn(StaticClass::GamePlayUI);
    ASSERT_NE(overlay, nullptr) << "kept loaded";
    // The size is asserted first because the three reads below index into the list. Each any_cast
    // needs the exact type: a double 1.6 in the third place would throw instead of comparing
    // equal.
    ASSERT_EQ(overlay->lastArgs.size(), 3u);
    EXPECT_EQ(std::any_cast<bool>(overlay->lastArgs[0]), false);
    EXPECT_EQ(std::any_cast<bool>(overlay->lastArgs[1]), false);
    EXPECT_FLOAT_EQ(std::any_cast<float>(overlay->lastArgs[2]), 1.6f);
    EXPECT_EQ(overlay->inits, 1);
}

TEST_F(HomeUITest, WithoutTheOverlayScreenPlayLogsAndLeavesHomeOpen) {
    OpenHome();
    Seconds(1.5);
    TapNode(std::string(kHome) + "/Play/Pulse/PlayBtn");
    Seconds(1.5);
    EXPECT_TRUE(log.Contains("ui/GamePlayUI.json: not found"));
    EXPECT_TRUE(Showing(StaticClass::HomeUI)) << "the player is not left on an empty screen";
    EXPECT_FALSE(transition->isTransitioning());
}

TEST_F(HomeUITest, GearOpensTheSettingsCardAndCloseOrTheShieldPutsItAway) {
    HomeUI* home = OpenHome();
    Seconds(1.5);
    game::SettingsPanel* settings = home->SettingPanel;
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->isOpen());

    const std::string card = std::string(kHome) + "/Settings/Card";
    // Both ways of closing go through the same round, so the second pass also shows that the panel
    // opens again after it was put away.
    for (const std::string& closer : {card + "/Close/CloseBtn", std::string(kHome) + "/Settings/Shield"}) {
        SCOPED_TRACE(closer);
        TapNode(std::string(kHome) + "/Gear/SettingBtn");
        EXPECT_TRUE(settings->isOpen());
        Seconds(game::SettingsPanel::kPopSeconds + 0.05);
        EXPECT_FLOAT_EQ(ScaleOf(card), 1);

        TapNode(card + "/Music");
        EXPECT_TRUE(audio->isMuteBGM) << "the toggles work on the card";
        // The second tap undoes the first, so the next pass starts with the music on again.
        TapNode(card + "/Music");
        EXPECT_FALSE(audio->isMuteBGM);

        // The button is tapped where its node lies, the shield at a fixed point of the canvas.
        Tap(closer == card + "/Close/CloseBtn" ? At(closer) : Vec2{540, 1800});
        Seconds(game::SettingsPanel::kHideSeconds + 0.05);
        EXPECT_FALSE(settings->isOpen());
        EXPECT_FALSE(GameObject::Find(std::string(kHome) + "/Settings")->activeSelf());
    }
}

TEST_F(HomeUITest, HoldingThePawOpensTheDebugPanelButATapDoesNot) {
    HomeUI* home = OpenHome();
    Seconds(1.5);
    const Vec2 paw = At(std::string(kHome) + "/HackPaw");
    Tap(paw);
    // Waits longer than the hold time after the finger has lifted: a short press must not go on
    // counting.
    Seconds(home->hackHoldSeconds + 0.5);
    EXPECT_FALSE(Showing(StaticClass::HackScreen));

    Down(paw);
    // The two waits bracket the limit: 0.2 s short of it nothing shows, and 0.3 s later, 0.1 s
    // past it, the panel is open while the finger is still down.
    Seconds(home->hackHoldSeconds - 0.2);
    EXPECT_FALSE(Showing(StaticClass::HackScreen));
    Seconds(0.3);
    EXPECT_TRUE(Showing(StaticClass::HackScreen));
    Up(paw);
    EXPECT_NE(GameObject::Find(kHack), nullptr);
}

TEST_F(HomeUITest, BalanceBarsShowTheStoreAndFollowItsChanges) {
    scene.store->SetNumCoin(100);
    scene.store->SetNumHeart(40);
    HomeUI* home = OpenHome();
    ASSERT_NE(home->CoinsBar, nullptr);
    ASSERT_NE(home->HeartBar, nullptr);
    EXPECT_EQ(home->CoinsBar->text->text, "100");
    EXPECT_EQ(home->HeartBar->text->text, "40");
    // No frame runs between the change and the check, so the bar has to follow the store at once
    // and not at its next update.
    scene.store->SetNumCoin(200);  // the debug panel's coin button, say
    EXPECT_EQ(home->CoinsBar->text->text, "200");
}
