/*
 * Checks the guard on a full-screen panel: a tap closes it only once two seconds of game time have
 * passed since it was shown. Each test shows the panel, moves the clock on and taps its centre,
 * then reads whether the panel is still active. The first test also follows what closing does,
 * through the saved flag and the GamePlayUI screen.
 */
#include "game/economy/EconomyFixture.h"
#include "game/economy/SwipeScreen.h"

using namespace eng;
using game::SwipeScreen;

namespace {

class SwipeScreenTest : public econ_test::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        panel = Box("SwipeScreen", {540, 960}, {1080, 1920});
        // Hidden before the component is added, so the guard starts when a test calls Show() and
        // not during setup.
        panel->gameObject().SetActive(false);
        swipe = panel->gameObject().AddComponent<SwipeScreen>();
    }
    void Show() { panel->gameObject().SetActive(true); }
    bool Shown() const { return panel->gameObject().activeSelf(); }
    int Flag() const { return data->LoadDataPrefs(SwipeScreen::FirstSwipeScreenKey); }

    Image* panel = nullptr;
    SwipeScreen* swipe = nullptr;
};

TEST_F(SwipeScreenTest, ATouchAfterOneSecondIsIgnoredAndOneAfterTwoClosesAndRecordsTheLesson) {
    Show();
    Seconds(1);
    Tap({540, 960});
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Flag(), 0);
    EXPECT_FALSE(screens->IsScreenActive(game::StaticClass::GamePlayUI));

    Seconds(1);
    EXPECT_TRUE(swipe->enableClose);
    Tap({540, 960});
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Flag(), 1);
    EXPECT_TRUE(screens->IsScreenActive(game::StaticClass::GamePlayUI)) << "the overlay comes back at once";
}

TEST_F(SwipeScreenTest, ShowingThePanelAgainGuardsItForTwoSecondsAgain) {
    Show();
    Seconds(2.1);
    Tap({540, 960});
    ASSERT_FALSE(Shown());

    Show();
    EXPECT_FALSE(swipe->enableClose);
    Seconds(1.5);
    Tap({540, 960});
    EXPECT_TRUE(Shown()) << "the guard starts over at every showing";
    // 1.5 + 0.6 makes 2.1 seconds since the second showing, just past the guard.
    Seconds(0.6);
    Tap({540, 960});
    EXPECT_FALSE(Shown());
}

TEST_F(SwipeScreenTest, TheGuardRunsOnGameTimeSoAFrozenRoomKeepsThePanelUp) {
    Show();
    Time::SetTimeScale(0);
    Seconds(3);
    Tap({540, 960});
    EXPECT_TRUE(Shown());
    Time::SetTimeScale(1);
    Seconds(2);
    Tap({540, 960});
    EXPECT_FALSE(Shown());
}

}  // namespace
