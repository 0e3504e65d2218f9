/*
 * Feeds hand-made SDL events and injected touches, keys and text into Input, steps frames and
 * checks what a game would read. Touches, keys and text are queued first and become visible with
 * the next frame, so the tests run Frames before they look. The fixture sets a 540 x 960 screen
 * before Input::Init, and the expected pixel positions follow from that size.
 */
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class InputTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
        Input::Init();
    }
    void TearDown() override {
        Input::Shutdown();
        EngineTest::TearDown();
    }
    static void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        Input::HandleEvent(e);
    }
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Input::HandleEvent(e);
    }
    // The touch must exist in the current frame, since the pointer from FindTouch is used without
    // a null check.
    static TouchPhase PhaseOf(int finger) { return Input::FindTouch(finger)->phase; }
};

TEST_F(InputTest, MouseIsFingerZeroThroughEveryPhase) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{100, 200}));
    Frames(1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Stationary);
    Mouse(SDL_MOUSEMOTION, 110, 230);
    Frames(1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Moved);
    // The delta is measured from the last frame's position: (110 - 100, 230 - 200).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{10, 30}));
    Mouse(SDL_MOUSEBUTTONUP, 110, 230);
    Frames(1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, DownAndUpInOneFrameAreBothSeen) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Mouse(SDL_MOUSEMOTION, 20, 10);
    Mouse(SDL_MOUSEBUTTONUP, 20, 10);
    Frames(1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{20, 10}));  // the move merged into the down
    // The release was held back by a frame, so that a tap shorter than one frame still shows a
    // Began before its Ended.
    Frames(1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
}

TEST_F(InputTest, TouchFingersGetSmallIdsAndFocusLossCancelsThem) {
    Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 42, 0.25f, 0.75f);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    // SDL gives finger positions as fractions of the window, so 0.5 of 540 x 960 is (270, 480),
    // and (0.25, 0.75) below is (135, 720).
    EXPECT_EQ(Input::FindTouch(1)->position, (Vec2{270, 480}));
    EXPECT_EQ(Input::FindTouch(2)->position, (Vec2{135, 720}));
    Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f);
    // Two frames are needed: the first reports the finger as Ended, the second drops it and frees
    // id 1.
    Frames(2);
    Finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f);  // the freed id is used again
    Frames(1);
    EXPECT_NE(Input::FindTouch(1), nullptr);

    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Input::HandleEvent(e);
    Frames(1);
    EXPECT_EQ(PhaseOf(1), TouchPhase::Canceled);
    EXPECT_EQ(PhaseOf(2), TouchPhase::Canceled);
}

TEST_F(InputTest, InjectedTouchesUseCanvasUnits) {
    Input::InjectTouch(3, TouchPhase::Began, {1080, 1920});
    Frames(1);
    // The canvas is 1080 x 1920, twice the screen in both directions, so its far corner lands on
    // (540, 960).
    EXPECT_EQ(Input::FindTouch(3)->position, (Vec2{540, 960}));
    Screen::SetSize(1920, 1080);  // letterboxed: canvas units map into the 9:16 viewport
    Input::InjectTouch(3, TouchPhase::Moved, {0, 0});
    Frames(1);
    // A 9:16 viewport 1080 high is about 607 wide, which leaves a bar of about 656 pixels on
    // either side; canvas x = 0 is the viewport's left edge, not the window's.
    EXPECT_EQ(Input::FindTouch(3)->position, (Vec2{Screen::viewport().x, 0}));
}

TEST_F(InputTest, KeysAndTextLastOneFrame) {
    int f11 = 0;
    // The comparison adds 1 for F11 and 0 for other keys, so the Escape injected below does not
    // disturb the count.
    int id = Input::onKeyDown().Add([&](SDL_Keycode k) { f11 += k == SDLK_F11; });
    Input::InjectKey(SDLK_ESCAPE);
    Input::InjectKey(SDLK_F11);
    Input::InjectText("hi");
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(SDLK_ESCAPE));
    EXPECT_EQ(Input::inputString(), "hi");
    EXPECT_EQ(f11, 1);
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(SDLK_ESCAPE));
    EXPECT_EQ(Input::inputString(), "");
    // The listener holds a reference to the local f11, so it has to go before this function
    // returns.
    Input::onKeyDown().Remove(id);
}

TEST_F(InputTest, ClosingTheWindowQuits) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    Input::HandleEvent(e);
    EXPECT_TRUE(Loop::quitRequested());
}

}  // namespace
