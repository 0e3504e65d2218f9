/*
 * Exercises the bubbles pets speak through, from the pop-in over a pet to the return to the pool,
 * and the placing that keeps them off each other and off buttons. The fixture tests make a pet,
 * have it speak a service or emoji row, then run a counted number of frames, sixty to the second,
 * and look at the bubble, the pet and the animation on track 0. One plain test calls the placement
 * function directly with hand-made rectangles. The last two put a real button where a bubble wants
 * to be and move the camera, so layout, update and placement have to agree within one frame.
 */
#include <cmath>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/GridLayout.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/ui/StaticClass.h"
#include "game/world/BubbleLayout.h"
#include "game/world/RectSweep.h"
#include "game/world/RoomFixture.h"

using namespace eng;
using game::Character;
using game::ServiceType;
using game::SpeakingBox;

namespace {

// Does what a tap's handler does inside a frame, after the frame's input has
// laid the screens out: opens a screen with one button, at the screen's right
// edge where a pet's bubble would go. It can also pan the room each frame.
class ScreenOpener : public Behaviour {
public:
    static constexpr const char* kTypeName = "ScreenOpener";
    const char* TypeName() const override { return kTypeName; }
    bool open = false;
    Vec3 pan{};
    Camera* camera = nullptr;
    Canvas* screen = nullptr;
    RectTransform* button = nullptr;

protected:
    void Update() override {
        // The pan comes before the early return below, so the camera moves on the very frame the
        // screen opens and goes on moving while it stays open. With no camera set, nothing pans.
        if (camera) camera->transform().SetPosition(camera->transform().position() + pan);
        // A set screen pointer means already opened, so one request builds one screen. To open
        // again, the test must clear the pointer as well as raise the flag.
        if (!open || screen) return;
        screen = GameObject::Create("Screen")->AddComponent<Canvas>();
        // A column at the right edge whose grid puts the button in its cell
        // only when the screen is laid out; until then it lies far away.
        GameObject* column = GameObject::Create("Column", &screen->transform());
        auto* columnRect = column->AddComponent<RectTransform>();
        columnRect->SetAnchors({1, 0}, {1, 0});
        columnRect->SetSizeDelta({210, 210});
        columnRect->SetAnchoredPosition({-105, 560});
        auto* grid = column->AddComponent<GridLayout>();
        grid->cellSize = {210, 210};
        grid->constraintCount = 1;
        GameObject* buttonObject = GameObject::Create("ClubBtn", &column->transform());
        button = buttonObject->AddComponent<RectTransform>();
        // Far off the canvas on purpose: code that reads the button's corners before the grid has
        // run sees nothing near the pet and leaves the bubble where the button is about to appear.
        button->SetAnchoredPosition({-3000, 3000});
        buttonObject->AddComponent<Image>();
        buttonObject->AddComponent<Button>();
    }
};

class SpeakingBoxTest : public room_test::RoomFixture {
protected:
    // Starts the bubble through the pet, as a request does, and hands it back for inspection. The
    // row goes on by address, so a temporary row lasts only until the calling statement ends. The
    // null check is an EXPECT because gtest's ASSERT cannot be used in a function that returns a
    // value; a failure here is recorded and the test runs on.
    SpeakingBox* Speak(Character* pet, const game::ServiceClass& row) {
        pet->CallSpeaking(true, &row);
        EXPECT_NE(pet->speakingBox, nullptr);
        return pet->speakingBox;
    }
    static std::string BubbleAnimation(SpeakingBox* box) { return TrackAnimation(box->anim, 0); }
    // The pop-in and the scaling out are seen on this inner object, not on the bubble's root; x
    // stands for the whole scale.
    static float VisualScale(SpeakingBox* box) { return box->objectParent->transform().localScale().x; }
};

TEST_F(SpeakingBoxTest, CareServiceBubbleAlertsAtHalfLifeLeavesAtTheEndAndKeepsThePetStanding) {
    data->staticGameData.actionIdleRate = 0;  // left alone, the pet would walk
    Character* pet = AddPet({0, -7});
    SpeakingBox* box = Speak(pet, data->serviceData.ServiceList[0]);
    Vec3 standing = pet->transform().position();
    EXPECT_EQ(BodyAnimation(pet), game::StaticClass::idle);

    // The frame counts straddle each change by a few frames: 594 is just before the half at 10 s,
    // 603 just after it, 1194 just before the end at 20 s and 1203 just after. Changing a service
    // bubble's lifetime means changing all four steps.
    Frames(594);  // 9.9 s
    EXPECT_EQ(BubbleAnimation(box), SpeakingBox::kIdle);
    Frames(9);
    EXPECT_EQ(BubbleAnimation(box), SpeakingBox::kAlert);
    Frames(591);  // 19.9 s
    EXPECT_EQ(pet->speakingBox, box);
    EXPECT_TRUE(box->boxColl2D->enabled());
    EXPECT_EQ(pet->transform().position(), standing);
    EXPECT_EQ(BodyAnimation(pet), game::StaticClass::idle);

    Frames(9);  // 20.05 s: it starts to leave, and the pet is free of it at once
    EXPECT_EQ(pet->speakingBox, nullptr);
    EXPECT_FALSE(box->boxColl2D->enabled());
    EXPECT_TRUE(box->gameObject().activeSelf()) << "still scaling out";
    EXPECT_EQ(BodyAnimation(pet), game::StaticClass::walk) << "the pet goes on";
    // 33 frames are 0.55 s, enough for the scaling out to end and the object to be switched off.
    Frames(33);
    EXPECT_FALSE(box->gameObject().activeSelf()) << "back in the pool";
    EXPECT_EQ(VisualScale(box), 0);
}

TEST_F(SpeakingBoxTest, MoodBubbleLivesFiveSecondsAndDoesNotStopThePet) {
    data->staticGameData.actionIdleRate = 0;
    Character* pet = AddPet({0, -7});
    // Two frames let the pet set off first, so the walk seen after speaking shows that the bubble
    // did not interrupt it.
    Frames(2);
    SpeakingBox* box = Speak(pet, data->serviceData.EmojiList[0]);
    EXPECT_EQ(BodyAnimation(pet), game::StaticClass::walk);
    Vec3 before = pet->transform().position();
    // Same straddling as for the service bubble, around 5 s: 297 frames are 4.95 s, and six more
    // make 5.05 s.
    Frames(297);  // 4.95 s
    EXPECT_EQ(pet->speakingBox, box);
    EXPECT_NE(pet->transform().position(), before) << "walking under its bubble";
    Frames(6);
    EXPECT_EQ(pet->speakingBox, nullptr);
    Frames(33);
    EXPECT_FALSE(box->gameObject().activeSelf());
}

TEST_F(SpeakingBoxTest, BubblePopsInOverThePetWithTheRequestsPicture) {
    Character* pet = AddPet({3, -7});
    SpeakingBox* box = Speak(pet, data->serviceData.ServiceList[0]);
    EXPECT_EQ(box->transform().parent(), &pet->transform());
    EXPECT_EQ(box->transform().localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(VisualScale(box), 0);
    // The overshoot lasts only a few frames, so the largest scale is gathered frame by frame over
    // half a second; looking only at the end would show the settled 1.
    float widest = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        widest = std::max(widest, VisualScale(box));
    }
    EXPECT_GT(widest, 1.02f) << "a small overshoot";
    EXPECT_FLOAT_EQ(VisualScale(box), 1);

    EXPECT_EQ(box->IdService, "clear");
    EXPECT_EQ(box->SpriteContent->sprite.name(), "icons/bath");
    EXPECT_TRUE(box->SpriteContent->gameObject().activeInHierarchy());
    // The 120 px picture fills 1.3 units and sits on the bubble's icon bone.
    EXPECT_NEAR(box->SpriteContent->transform().lossyScale().x, 1.3f / 1.2f, 0.05f);
    // Measured from the bubble's root, so the pet's own place at x = 3 drops out and only the
    // offset of the icon remains.
    Vec3 picture = box->SpriteContent->transform().position() - box->transform().position();
    EXPECT_NEAR(picture.x, 0.64f, 0.1f);
    EXPECT_NEAR(picture.y, 3.77f, 0.15f);
    // The id is kept for the service entry but never shown.
    EXPECT_EQ(box->IdServiceText->text, "clear");
    EXPECT_FALSE(box->IdServiceText->gameObject().activeInHierarchy());
}

TEST_F(SpeakingBoxTest, ForcedBurstFreesThePetAtOnceAndFinishesWhenTheBurstEnds) {
    Character* pet = AddPet({0, -7});
    SpeakingBox* box = Speak(pet, data->serviceData.ServiceList[0]);
    Frames(60);
    int finished = 0;
    // The callback counts its calls, so both a burst that never reports and one that reports twice
    // would fail. It also looks at the bubble from inside the call, which fixes the order:
    // callback first, then the object is switched off.
    box->ForceDestroySpeaking(true, [&] {
        ++finished;
        EXPECT_TRUE(box->gameObject().activeSelf()) << "Finish runs before the bubble goes";
    });
    EXPECT_EQ(pet->speakingBox, nullptr);
    EXPECT_FALSE(box->boxColl2D->enabled());
    EXPECT_FALSE(box->SpriteContent->gameObject().activeSelf());
    EXPECT_EQ(BubbleAnimation(box), SpeakingBox::kBurstService);
    float burst = box->anim->skeleton()->Data().FindAnimation(SpeakingBox::kBurstService)->Duration();
    // Stops 0.05 s short of the animation's own length, then steps 0.1 s to land 0.05 s past it.
    // Reading the length from the skeleton data keeps the test valid if the burst is retimed.
    Seconds(burst - 0.05);
    EXPECT_EQ(finished, 0);
    Seconds(0.1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(box->gameObject().activeSelf());
    // The bubble had lived 1 s before the burst, so 15 s more runs well past the 10 s mark at
    // which its alert would have been due.
    Seconds(15);
    EXPECT_FALSE(box->gameObject().activeSelf()) << "the alert never wakes a gone bubble";
}

TEST_F(SpeakingBoxTest, BubblesComeBackFromThePoolAndARowWithoutPictureShowsAnEmptyBubble) {
    Character* pet = AddPet({0, -7});
    game::ServiceClass bare = room_test::Row("blank", ServiceType::emoji, 1, "");
    SpeakingBox* first = Speak(pet, bare);
    EXPECT_EQ(first->SpriteContent->sprite.Resolve(), nullptr);
    // Outlasts an emoji bubble's 5 s and the 0.55 s allowed for leaving, so the first bubble is
    // back before the second is asked for.
    Seconds(6);
    SpeakingBox* second = Speak(pet, data->serviceData.EmojiList[0]);
    EXPECT_EQ(second, first) << "the pooled bubble is used again";
    EXPECT_EQ(pool->PoolSize(pool->speakingBoxTemplate), 4);
    EXPECT_EQ(second->SpriteContent->sprite.name(), "icons/happy");
}

}  // namespace

TEST(BubblePlacement, ABubbleGoesWhereWantedUnlessItWouldCoverAnotherOrLeaveTheScreen) {
    const WorldRect view{-5, -10, 5, 8};
    const Vec2 size{2, 2};
    struct Case {
        const char* what;
        Vec2 want;
        std::vector<WorldRect> placed, faces;
    };
    // Wanted points are box centres, so a box wanted at 0, 0 spans -1 to 1 both ways. The row
    // fills the view from -5 to 5, leaving no way out sideways: the bubble must rise until its
    // centre is at 2 or more. The gaps in the column are 0.2 high, too low for a box 2 high, so
    // the way out is beside it or above 5.4.
    const Case cases[] = {
        {"alone", {0, 0}, {}, {}},
        {"over another", {0, 0}, {{-1, -1, 1, 1}}, {}},
        {"between two", {0, 0}, {{-1.5f, -1, 0.5f, 1}, {0.2f, -1, 2.2f, 1}}, {}},
        {"under a row across the screen", {0, 0}, {{-5, -1, -3, 1}, {-3, -1, -1, 1}, {-1, -1, 1, 1}, {1, -1, 3, 1}, {3, -1, 5, 1}}, {}},
        {"under a column", {0, 0}, {{-1, -1, 1, 1}, {-1, 1.2f, 1, 3.2f}, {-1, 3.4f, 1, 5.4f}}, {}},
        {"past the right edge", {4.8f, 0}, {}, {}},
        {"past the top", {0, 7.9f}, {}, {}},
        {"on a face", {0, 0}, {}, {{-1, -0.5f, 1, 0.5f}}},
    };
    for (const Case& c : cases) {
        game::RectSweep placed, faces;
        for (const WorldRect& r : c.placed) placed.Add(r);
        for (const WorldRect& r : c.faces) faces.Add(r);
        Vec2 at = game::BubbleLayout::Place(c.want, c.want, size, view, placed, faces, 0.1f);
        // Rebuilds the box from the returned centre with half the size, 1, on each side. For the
        // wanted x of 4.8 the box would reach 5.8, so the centre has to come back to 4 or less.
        WorldRect box{at.x - 1, at.y - 1, at.x + 1, at.y + 1};
        EXPECT_GE(box.xMin, view.xMin - 1e-4f) << c.what;
        EXPECT_LE(box.xMax, view.xMax + 1e-4f) << c.what;
        EXPECT_LE(box.yMax, view.yMax + 1e-4f) << c.what;
        // Downward movement is allowed only as far as the view's top demands. Wanted at 7.9, the
        // centre may drop to 8 - 1 = 7 and no lower; wanted at 0, it may not drop at all.
        EXPECT_GE(at.y, std::min(c.want.y, view.yMax - 1) - 1e-4f) << c.what << ": never down onto the head";
        // The comparisons are strict, so boxes that share an edge pass; only a real overlap fails.
        for (const WorldRect& r : c.placed)
            EXPECT_FALSE(box.xMin < r.xMax && r.xMin < box.xMax && box.yMin < r.yMax && r.yMin < box.yMax) << c.what;
        for (const WorldRect& r : c.faces)
            EXPECT_FALSE(box.xMin < r.xMax && r.xMin < box.xMax && box.yMin < r.yMax && r.yMin < box.yMax) << c.what;
        if (std::string(c.what) == "alone") {
            EXPECT_EQ(at, c.want);
        }
    }
}

TEST_F(SpeakingBoxTest, CrowdedPetsBubblesSitAboveTheirHeadsInsideTheScreenWithoutCoveringEachOther) {
    // An emoji bubble does not hold its pet still, so the idle rate is raised here from the 0 at
    // which pets walk off.
    data->staticGameData.actionIdleRate = 100;
    const game::ServiceClass row = room_test::Row("happy", ServiceType::emoji, 10);
    std::vector<SpeakingBox*> boxes;
    std::vector<Character*> pets;
    // The outer two pets stand near the screen's sides and the middle four 0.5 apart, while a
    // bubble's picture alone is 1.3 wide, so bubbles left at their wanted places would overlap.
    for (float x : {-4.8f, -1.0f, -0.5f, 0.0f, 0.5f, 4.9f}) {
        pets.push_back(AddPet({x, -7}));
        boxes.push_back(Speak(pets.back(), row));
    }
    // One second is past the half-second pop-in and well inside the 5 s life, so all six bubbles
    // are full size and still up.
    Seconds(1);
    const WorldRect view = camera->viewBounds();
    for (size_t i = 0; i < boxes.size(); ++i) {
        const WorldRect a = boxes[i]->Box();
        EXPECT_GE(a.xMin, view.xMin) << i;
        EXPECT_LE(a.xMax, view.xMax) << i;
        EXPECT_GT(a.yMin, pets[i]->transform().position().y + 2) << i << ": above its head";
        // Each bubble is held against the earlier ones only, which covers every pair once: 15
        // pairs for six.
        for (size_t j = 0; j < i; ++j) {
            const WorldRect b = boxes[j]->Box();
            EXPECT_FALSE(a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax) << i << " and " << j;
        }
    }
}

TEST_F(SpeakingBoxTest, ABubbleNeverSitsUnderAButtonOnTheScreenWhileTheRoomPans) {
    data->staticGameData.actionIdleRate = 100;
    // A club-sized button at the screen's right edge, just where the pet's bubble would go.
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    GameObject* buttonObject = GameObject::Create("ClubBtn", &canvas->transform());
    auto* rt = buttonObject->AddComponent<RectTransform>();
    rt->SetAnchors({1, 0}, {1, 0});
    rt->SetSizeDelta({210, 210});
    // On the 1080 wide canvas, at 100 units to one of the room's, the button covers x 3.3 to 5.4
    // and y -5.05 to -2.95. The picture of a pet at 4.4, -7 would sit near 5.04, -3.23, right
    // under it.
    rt->SetAnchoredPosition({-105, 560});
    buttonObject->AddComponent<Image>();
    buttonObject->AddComponent<Button>();
    Frames(1);  // the canvas is laid out over the camera
    // Read anew at each call, since the button stays fixed to the screen and its place in the
    // world moves with the camera. Corners 0 and 2 serve as the lowest and highest points.
    auto buttonRect = [&] {
        Vec2 c[4];
        rt->GetWorldCorners(c);
        return WorldRect{c[0].x, c[0].y, c[2].x, c[2].y};
    };
    auto under = [&](const WorldRect& a) {
        const WorldRect b = buttonRect();
        return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
    };

    Character* pet = AddPet({4.4f, -7});
    SpeakingBox* box = Speak(pet, room_test::Row("clear", ServiceType::service, 10, "icons/bath"));
    Seconds(1);
    EXPECT_FALSE(under(box->Box())) << "the bubble keeps clear of the button";
    EXPECT_GT(box->Box().yMin, pet->transform().position().y + 2) << "and stays over its pet's head";

    // The room pans under the fixed button: the bubble moves off before the button lies over it.
    for (int frame = 0; frame < 30; ++frame) {
        // Moving the camera left carries the button left through the world, towards the side the
        // bubble had moved to: 30 steps of 0.05 make 1.5 units.
        camera->transform().SetPosition(camera->transform().position() + Vec3{-0.05f, 0, 0});
        Frames(1);
        EXPECT_FALSE(under(box->Box())) << "frame " << frame;
    }
}

TEST_F(SpeakingBoxTest, ABubbleKeepsClearOfAButtonOnTheFrameItsScreenOpensAndWhileTheRoomPans) {
    data->staticGameData.actionIdleRate = 100;
    Character* pet = AddPet({4.4f, -7});
    SpeakingBox* box = Speak(pet, room_test::Row("clear", ServiceType::service, 10, "icons/bath"));
    auto* opener = GameObject::Create("Opener")->AddComponent<ScreenOpener>();
    // The button as the frame draws it: laid out over the camera after every update.
    auto under = [&](const WorldRect& a) {
        // Lays the screen out again before the corners are read, so the bubble is compared with
        // the button's place under the camera as it now stands, not with one from before the pan.
        opener->screen->PrepareLayer();
        Vec2 c[4];
        opener->button->GetWorldCorners(c);
        const WorldRect b{c[0].x, c[0].y, c[2].x, c[2].y};
        return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
    };
    struct Case {
        const char* what;
        Vec3 pan;
    };
    const Case cases[] = {{"the room still", {}}, {"the room panning fast", {-0.3f, 0, 0}}};
    const Vec3 home = camera->transform().position();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The panning case leaves the camera 21 steps of 0.3, or 6.3 units, away. Each case
        // therefore starts from home and gets a second, with no screen open and no pan, for the
        // bubble to settle.
        camera->transform().SetPosition(home);
        Seconds(1);
        opener->camera = camera;
        opener->pan = c.pan;
        opener->open = true;
        // Within this single frame the opener pans, builds the screen and its button, and the
        // bubble must already be clear; there is no earlier frame in which to learn of the button.
        Frames(1);
        EXPECT_FALSE(under(box->Box())) << "on the frame the screen opens";
        for (int frame = 0; frame < 20; ++frame) {
            Frames(1);
            EXPECT_FALSE(under(box->Box())) << "frame " << frame;
        }
        EXPECT_GT(box->Box().yMin, pet->transform().position().y + 2) << "and stays over its pet's head";
        // The flag goes down before the next case's settling second, or the opener would build a
        // new screen during it. Both pointers are cleared because they lead into the destroyed
        // screen, and a null screen is what lets the opener build again.
        opener->open = false;
        opener->pan = {};
        GameObject::Destroy(&opener->screen->gameObject());
        opener->screen = nullptr;
        opener->button = nullptr;
    }
}
