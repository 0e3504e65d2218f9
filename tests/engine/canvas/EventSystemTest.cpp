/*
 * Drives the canvas with simulated touches, keys and text and checks which object receives each
 * event. Boxes are placed in canvas units on a 1080 x 1920 canvas, touched through the fixture's
 * helpers or injected input, and the outcome is read from click counters, a recording component or
 * the widgets' own state. A second fixture adds a scrolling list, where a press may turn into a
 * drag. Sibling order matters throughout, since a box created later under the same parent lies on
 * top.
 */
#include <string>
#include <vector>

#include "engine/canvas/InputField.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/CanvasTestFixture.h"

using namespace eng;

namespace {

// Writes down every pointer event it gets.
class Recorder : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler, public IDragHandler {
public:
    // Copied out of the event so that a test can look at it after the handler has returned. The
    // pressed object stays a plain pointer, good for comparing while that object lives.
    struct Entry {
        std::string what;
        Vec2 at, delta;
        GameObject* pressed;
    };
    std::vector<Entry> log;
    std::vector<std::string>* sink = nullptr;  // outlives the recorder
    std::vector<std::string> names() const {
        std::vector<std::string> n;
        for (auto& e : log) n.push_back(e.what);
        return n;
    }
    // The log goes away with the component, so a test that destroys the recorder has to read the
    // names from the sink.
    void Note(const char* what, const PointerEvent& e) {
        log.push_back({what, e.canvasPosition, e.delta, e.pressed});
        if (sink) sink->push_back(what);
    }
    void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
    void OnPointerUp(const PointerEvent& e) override { Note("up", e); }
    void OnPointerClick(const PointerEvent& e) override { Note("click", e); }
    void OnBeginDrag(const PointerEvent& e) override { Note("begin", e); }
    void OnDrag(const PointerEvent& e) override { Note("drag", e); }
    void OnEndDrag(const PointerEvent& e) override { Note("end", e); }
};

using Names = std::vector<std::string>;

class EventSystemTest : public testing_support::CanvasTest {};

TEST_F(EventSystemTest, TopmostOfOverlappingButtonsTakesTheClickAndTheFingerIsOverUi) {
    // Under spans x 250..550, y 450..750 and Over x 350..650, y 550..850. The first press at (520,
    // 720) is inside both, while (300, 500) is left of Over.
    int under = 0, over = 0;
    ButtonAt("Under", {400, 600}, {300, 300}, &under);
    ButtonAt("Over", {500, 700}, {300, 300}, &over);  // later sibling: drawn on top
    Down({520, 720});
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
    Up({520, 720});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    Tap({300, 500});  // only the lower one is there
    EXPECT_EQ(under, 1);

    Down({540, 1500});  // the room
    EXPECT_FALSE(EventSystem::IsPointerOverUI(0));
    Up({540, 1500});
    EXPECT_EQ(over + under, 2);
}

TEST_F(EventSystemTest, PressOnAButtonsLabelReachesTheButton) {
    int clicks = 0;
    Button* b = ButtonAt("Play", {540, 960}, {400, 160}, &clicks);
    // Anchors from corner to corner with no extra size stretch the label over the whole button, so
    // a press anywhere on the button meets the label first.
    RectTransform* label = Node("Label", &b->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* text = label->gameObject().AddComponent<Text>();
    text->text = "Play";
    text->raycastTarget = true;  // so the label, not the button's image, is hit
    EXPECT_EQ(EventSystem::RaycastAll(Pixel({540, 960})).front(), &label->gameObject());
    // The label has no click handler of its own, so the click has to travel up to its parent, the
    // button.
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DragGoesToThePressedObjectWhereverTheFingerGoes) {
    auto* rec = Box("Tool", {540, 960}, {200, 200})->gameObject().AddComponent<Recorder>();
    Down({540, 960});
    Move({600, 960});
    Move({900, 1500});  // far off the tool
    Up({900, 1500});
    // The first move gives both the begin and a drag, and on release the drag ends before the up
    // arrives.
    EXPECT_EQ(rec->names(), (Names{"down", "begin", "drag", "drag", "end", "up"}));
    ASSERT_EQ(rec->log.size(), 6u);
    // The delta is measured from the previous position, not from the press: 600 - 540 = 60 across,
    // then 1500 - 960 = 540 down.
    EXPECT_NEAR(rec->log[2].at.x, 600, 0.5f);
    EXPECT_NEAR(rec->log[2].delta.x, 60, 0.5f);
    EXPECT_NEAR(rec->log[3].at.y, 1500, 0.5f);
    EXPECT_NEAR(rec->log[3].delta.y, 540, 0.5f);
    EXPECT_EQ(rec->log[3].pressed, &rec->gameObject());
}

TEST_F(EventSystemTest, ReleaseOffAButtonIsNoClick) {
    int clicks = 0, ups = 0;
    Button* b = ButtonAt("Btn", {540, 960}, {300, 150}, &clicks);
    b->onPointerUp += [&] { ++ups; };
    Down({540, 960});
    EXPECT_TRUE(b->pressed());
    Move({540, 1400});
    Up({540, 1400});
    EXPECT_EQ(clicks, 0);
    // The button that was pressed hears of the release wherever it happens. Only the click depends
    // on where the finger lifts.
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(b->pressed());
    // Off and back on before the release still clicks.
    Down({540, 960});
    // The button covers y 885..1035, so 1400 is well off it and (560, 960) is on it again. Leaving
    // does not give up the press for good.
    Move({540, 1400});
    Move({560, 960});
    Up({560, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AButtonThatShrinksWhilePressedStillTakesATapNearItsEdge) {
    struct Case {
        const char* what;
        bool buttonBehind;  // another button under the edge the shrink uncovers
        int clicks, behindClicks;
    };
    const Case cases[] = {
        {"nothing behind", false, 1, 0},
        {"another button behind", true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int clicks = 0, behindClicks = 0;
        // Covers x 650..710, and being created first it lies under the other button. Once that one
        // shrinks, the release at 680 lands here, but the press began elsewhere, so neither button
        // clicks.
        Button* behind = c.buttonBehind ? ButtonAt("Behind", {680, 960}, {60, 150}, &behindClicks) : nullptr;
        Button* b = ButtonAt("Shrinks", {540, 960}, {300, 150}, &clicks);
        // The button spans x 390..690 at full size and 420..660 at 0.8, which leaves the tap at
        // 680 outside by the time the finger lifts.
        b->onPointerDown += [b] { b->transform().SetLocalScale({0.8f, 0.8f, 1}); };
        Tap({680, 960});  // inside the button as it was, outside it pressed
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(behindClicks, c.behindClicks);
        b->transform().SetLocalScale({1, 1, 1});
        Tap({540, 960});
        EXPECT_EQ(clicks, c.clicks + 1) << "the middle always clicks";
        GameObject::Destroy(&b->gameObject());
        if (behind) GameObject::Destroy(&behind->gameObject());
        // Destroyed objects go at the end of a frame, so one must run before the next case puts
        // its buttons in the same place.
        Frames(1);
    }
}

TEST_F(EventSystemTest, FingersAreIndependent) {
    int left = 0, right = 0;
    ButtonAt("L", {270, 960}, {300, 300}, &left);
    ButtonAt("R", {810, 960}, {300, 300}, &right);
    // Injected directly rather than with Tap, so that both fingers are down at once and both lift
    // in the same frame.
    Input::InjectTouch(1, TouchPhase::Began, {270, 960});
    Input::InjectTouch(2, TouchPhase::Began, {810, 960});
    Frames(1);
    Input::InjectTouch(1, TouchPhase::Ended, {810, 960});  // finger 1 lifts over the other button
    Input::InjectTouch(2, TouchPhase::Ended, {810, 960});
    Frames(1);
    // Finger 1 lifts over R but was pressed on L, so it clicks neither. The single click on R
    // belongs to finger 2.
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 1);
}

TEST_F(EventSystemTest, InvisibleShieldBlocksAndTransparentButtonStillClicks) {
    int behind = 0, clear = 0;
    ButtonAt("Behind", {540, 960}, {400, 400}, &behind);
    Image* shield = Box("Shield", {540, 960}, {1080, 1920});
    shield->color.a = 0;
    Tap({540, 960});
    EXPECT_EQ(behind, 0);
    Down({540, 1700});  // nothing but the shield here: the room is covered
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
    Up({540, 1700});

    // Created after the shield, so it lies above it and can be reached although the shield covers
    // the whole canvas.
    Button* glass = ButtonAt("Glass", {540, 300}, {300, 150}, &clear);
    glass->gameObject().GetComponent<Image>()->SetAlpha(0);
    Tap({540, 300});
    EXPECT_EQ(clear, 1);

    shield->raycastTarget = false;  // only the flag lets touches through
    Tap({540, 960});
    EXPECT_EQ(behind, 1);
}

class ScrollViewTest : public EventSystemTest {
protected:
    // The list's top left corner is at canvas (240, 560). The content hangs from the list's top
    // edge by its own top, so a growing anchoredPosition.y moves it up, and at 2000 high it
    // overflows the 800 high view by 1200. Item then covers canvas y 610..810 and Hidden y
    // 1360..1560, just past the list's end.
    void SetUp() override {
        EventSystemTest::SetUp();
        Image* view = Box("List", {540, 960}, {600, 800});  // canvas y 560..1360
        scroll = view->gameObject().AddComponent<ScrollView>();
        content = Node("Content", &view->transform(), {0, 1}, {1, 1}, {0, 0}, {0, 2000}, {0.5f, 1});
        scroll->content = content;
        // A button 100 below the list's top, and one below the list's bottom, hidden by the clip.
        button = ButtonAt("Item", {300, 150}, {500, 200}, &clicks, &content->transform());
        ButtonAt("Hidden", {300, 1000}, {500, 200}, &hiddenClicks, &content->transform());
    }
    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* button = nullptr;
    int clicks = 0, hiddenClicks = 0;
};

TEST_F(ScrollViewTest, DragStartedOnAButtonScrollsAndCancelsTheClick) {
    int ups = 0;
    button->onPointerUp += [&] { ++ups; };
    Down({540, 660});
    Move({540, 650});  // within the threshold: still a press
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(content->anchoredPosition().y, 0);
    Move({540, 450});  // past it: the list takes the drag
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(ups, 1);
    // The content follows the move that crossed the threshold, 650 - 450 = 200. The 10 units spent
    // inside the threshold are not made up.
    EXPECT_NEAR(content->anchoredPosition().y, 200, 0.5f);
    Up({540, 450});
    EXPECT_EQ(clicks, 0);
    // The button got its up when the list took the drag, so the real release must not send a
    // second one.
    EXPECT_EQ(ups, 1);
}

TEST_F(ScrollViewTest, KeepsGlidingAfterReleaseThenStopsInsideItsEdges) {
    Down({540, 1300});
    // The finger moves up in steps and lifts without a pause, so the list still has speed at the
    // release and glides on.
    for (int y = 1250; y >= 1000; y -= 50) Move({540, static_cast<float>(y)});
    Up({540, 1000});
    float released = content->anchoredPosition().y;
    Seconds(0.5);
    float glided = content->anchoredPosition().y;
    EXPECT_GT(glided, released + 50);
    Seconds(5);
    EXPECT_EQ(scroll->velocity(), (Vec2{0, 0}));
    // Flung hard downwards: the content's top stops at the view's top.
    Down({540, 600});
    // Pulls the content down by far more than it had scrolled, so it would run past its top edge
    // if nothing held it there.
    for (int y = 700; y <= 1300; y += 150) Move({540, static_cast<float>(y)});
    Up({540, 1300});
    Seconds(3);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
}

TEST_F(ScrollViewTest, ContentOutsideTheViewIsClippedForDrawingAndTouches) {
    EXPECT_TRUE(EventSystem::RaycastAll(Pixel({540, 1460})).empty());  // Hidden lies at canvas y 1460
    Tap({540, 1460});
    EXPECT_EQ(hiddenClicks, 0);
    camera->backgroundColor = {0, 0, 0, 1};
    // With the list's own white image off, white at the first point can come only from Item, and
    // black at the second shows that Hidden is not drawn.
    canvas->transform().Find("List")->gameObject().GetComponent<Image>()->SetEnabled(false);
    PixelBuffer f = Capture();
    Vec2 in = Pixel({300, 660}), out = Pixel({300, 1460});
    EXPECT_EQ(f.At(int(in.x), int(in.y)), testing_support::kWhite);
    EXPECT_EQ(f.At(int(out.x), int(out.y)), testing_support::kBlack);
}

TEST_F(ScrollViewTest, DisabledItDoesNotScrollAndTheButtonClicks) {
    scroll->SetEnabled(false);
    Down({540, 660});
    Move({540, 720});
    // Still on Item, which ends at y 810, so with no list to take the drag the release counts as a
    // click.
    Up({540, 720});
    EXPECT_EQ(content->anchoredPosition().y, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, WideWindowMeasuresMarginsInsideTheViewport) {
    Renderer::SetWindowSize(1920, 1080);
    // A 9:16 area 1080 pixels high is about 608 wide, which leaves a black bar of some 656 pixels
    // on either side.
    Viewport v = Screen::viewport();
    EXPECT_EQ(Screen::ScreenToCanvas({v.x, v.y + v.h}), (Vec2{0, 1920}));
    int clicks = 0;
    // A bar 100 above the bottom of the 9:16 area, not of the window.
    RectTransform* bar = Node("Bar", root(), {0.5f, 0}, {0.5f, 0}, {0, 100}, {600, 100}, {0.5f, 0});
    bar->gameObject().AddComponent<Image>();
    bar->gameObject().AddComponent<Button>()->onClick += [&] { ++clicks; };
    EventSystem::NodePoint p = EventSystem::ScreenPointOf(bar->gameObject());
    EXPECT_TRUE(p.onScreen);
    EXPECT_NEAR(p.canvas.x, 540, 0.01f);
    // The bar's pivot is its bottom edge, 100 above the canvas bottom, and it is 100 high, so its
    // centre is 150 up, at 1770.
    EXPECT_NEAR(p.canvas.y, 1920 - 150, 0.01f);
    EXPECT_NEAR(p.screen.y, v.y + v.h * (1770.0f / 1920), 0.01f);
    Tap(p.canvas);
    EXPECT_EQ(clicks, 1);

    // Covers the whole canvas, so a touch that still misses the UI must lie outside the viewport.
    Box("Shield", {540, 960}, {1080, 1920});
    Input::InjectTouchPixels(0, TouchPhase::Began, {100, 540});  // in the black bar
    Frames(1);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(0));
}

TEST_F(EventSystemTest, ScreenPointOfWorldObjectsAndHiddenNodes) {
    GameObject* pet = GameObject::Create("Pet");
    pet->transform().SetPosition({1, -2, 0});
    EventSystem::NodePoint p = EventSystem::ScreenPointOf(*pet);
    EXPECT_TRUE(p.onScreen);
    // One world unit is 100 canvas units here, and world y points up while canvas y points down,
    // so y -2 becomes 200 below the middle.
    EXPECT_NEAR(p.canvas.x, 540 + 100, 0.01f);
    EXPECT_NEAR(p.canvas.y, 960 + 200, 0.01f);
    // 30 units to the right is canvas x 3540, far beyond the width of 1080.
    pet->transform().SetPosition({30, 0, 0});
    EXPECT_FALSE(EventSystem::ScreenPointOf(*pet).onScreen);

    Image* hidden = Box("Hidden", {100, 100}, {50, 50});
    // The box lies well inside the canvas, so being inactive is the only thing that puts it off
    // screen.
    hidden->gameObject().SetActive(false);
    EXPECT_FALSE(EventSystem::ScreenPointOf(hidden->gameObject()).onScreen);
}

TEST_F(EventSystemTest, DestroyedPressTargetGetsNothingMore) {
    auto* rec = Box("Tool", {540, 960}, {200, 200})->gameObject().AddComponent<Recorder>();
    Names seen;
    rec->sink = &seen;
    Down({540, 960});
    GameObject::Destroy(&rec->gameObject());
    Frames(1);  // gone at the end of this frame
    Move({600, 960});
    Up({600, 960});
    // Read from the sink, because rec no longer points to a live object. The later move and
    // release must find no target.
    EXPECT_EQ(seen, (Names{"down"}));
}

TEST_F(EventSystemTest, InputFieldTakesTypedTextWhileFocused) {
    Image* box = Box("Field", {540, 960}, {600, 100});
    auto* field = box->gameObject().AddComponent<InputField>();
    RectTransform* tr = Node("Text", &box->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    field->textComponent = tr->gameObject().AddComponent<Text>();
    RectTransform* ph = Node("Placeholder", &box->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    field->placeholder = ph->gameObject().AddComponent<Text>();
    field->characterLimit = 4;
    std::string ended;
    field->onEndEdit += [&](const std::string& s) { ended = s; };

    Input::InjectText("ignored");  // not focused yet
    Frames(1);
    EXPECT_EQ(field->text(), "");
    Tap({540, 960});
    EXPECT_TRUE(field->focused());
    Input::InjectText("héllo");
    Frames(1);
    // In UTF-8 the é takes two bytes, so a limit counted in bytes would have stopped at "hél".
    EXPECT_EQ(field->text(), "héll");  // four characters, not four bytes
    EXPECT_FALSE(field->placeholder->enabled());
    Input::InjectKey(SDLK_BACKSPACE);
    Frames(1);
    EXPECT_EQ(field->text(), "hél");
    // Return ends the edit: focus is dropped and the final text goes to onEndEdit, while the field
    // keeps showing it.
    Input::InjectKey(SDLK_RETURN);
    Frames(1);
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(ended, "hél");
    EXPECT_EQ(field->textComponent->text, "hél");

    Tap({540, 960});
    EXPECT_TRUE(field->focused());
    Tap({540, 1600});  // a press elsewhere ends the edit
    EXPECT_FALSE(field->focused());
}

}  // namespace
