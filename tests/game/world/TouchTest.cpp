/*
 * Drives the room with simulated fingers and checks what each touch does: picks up, carries,
 * throws or sets down a pet, pans the camera, or nothing. A test presses with Down, moves with
 * Move or Drag and releases with Up, in canvas units with y down; CanvasOf and CanvasOfPet turn
 * world points into such units. The outcome is then read from the pet's CharacterControl, from
 * touch and from the camera. A canvas point goes stale once the camera or the pet moves, so tests
 * work it out just before they use it. Frames and Seconds let tweens and physics run between the
 * steps.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "game/ui/StaticClass.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/Furniture.h"
#include "game/world/GroundShadow.h"
#include "game/world/RoomBounds.h"
#include "game/world/RoomFixture.h"
#include "game/world/TouchPoint.h"

using namespace eng;
using game::Character;
using game::CharacterControl;
using game::CharacterState;

namespace {

// Adds to the room fixture a piece of UI to block touches, a pet that is already in hand, and the
// camera's x, which is what a pan changes.
class TouchTest : public room_test::RoomFixture {
protected:
    // The base runs first because data is used right after it. A test that needs a pet to walk on
    // its own sets the rate back to 0.
    void SetUp() override {
        RoomFixture::SetUp();
        // Pets that only idle stay where a test put them.
        data->staticGameData.actionIdleRate = 100;
    }
    // A raycast target of the UI covering a box given by its centre (canvas units, y down).
    void UiBox(Vec2 centre, Vec2 size) {
        if (!canvas) canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        GameObject* o = GameObject::Create("Box", &canvas->transform());
        auto* rt = o->AddComponent<RectTransform>();
        // Both anchors sit at the canvas's top left corner, where RectTransform's y still points
        // up, so the y of the centre is negated below. A centre of {540, 200} becomes {540, -200},
        // and a height of 400 then covers y 0 to 400.
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition({centre.x, -centre.y});
        o->AddComponent<Image>();
    }
    // Puts a pet at the room's middle and presses on it. The finger is still down on return and
    // its canvas point is handed back in `finger`, so the caller must go on from there and do the
    // release itself. The check is an EXPECT because a gtest ASSERT cannot be used in a function
    // that returns a value.
    Character* HeldPet(Vec2& finger) {
        Character* pet = AddPet({0, -7});
        finger = CanvasOfPet(pet);
        Down(finger);
        EXPECT_EQ(pet->characterControl->state, CharacterState::Selected);
        return pet;
    }
    float CameraX() const { return camera->transform().position().x; }
    // Null until the first UiBox call makes it; later boxes of the same test share it.
    Canvas* canvas = nullptr;
};

TEST_F(TouchTest, ThrowImpulseIsClampedPerAxis) {
    struct Case {
        // The expected impulse follows from the offset times 6.4, cut to 8 across and 6 up or
        // down. 3.125 gives 20 and is cut on both axes, {0.5, 0.25} gives {3.2, 1.6} and stays
        // whole, and {0, 2} gives 12.8 and is cut to 6. The axes are cut separately, so a clamped
        // throw may change its direction.
        Vec2 offset, impulse;
    };
    // Raw impulse = offset x 0.8 x throwForce 8.
    for (Case c : {Case{{3.125f, 3.125f}, {8, 6}}, Case{{-3.125f, -3.125f}, {-8, -6}},
                   Case{{0.5f, 0.25f}, {3.2f, 1.6f}}, Case{{0, 2}, {0, 6}}}) {
        Vec2 got = CharacterControl::ThrowImpulse(c.offset, 8, 8, 6);
        EXPECT_NEAR(got.x, c.impulse.x, 1e-5) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(got.y, c.impulse.y, 1e-5) << c.offset.x << "," << c.offset.y;
    }
}

TEST_F(TouchTest, PickedUpPetFollowsTheFingerAndIsThrownThenLandsOnTheFloor) {
    // Follows one pet through the whole cycle: held, carried, thrown, in flight, landed. The two
    // colliders mark the phases: the circle is off while the pet is held, and the capsule is on
    // during the flight and off again after landing.
    Vec2 finger;
    Character* pet = HeldPet(finger);
    CharacterControl* control = pet->characterControl;
    EXPECT_EQ(BodyAnimation(pet), game::StaticClass::hold);
    EXPECT_FALSE(control->circleColl2D->enabled());
    Vec2 high = CanvasOf({1.5f, 2});
    Drag(finger, high, 20);
    // The pet trails the finger, so it gets half a second to catch up before its place is
    // compared.
    Frames(30);
    EXPECT_NEAR(pet->transform().position().x, 1.5f, 0.05f) << "it closes in on the finger";
    EXPECT_NEAR(pet->transform().position().y, 2, 0.05f);

    // No frames run between this move and the release. Given time, the pet would close in on the
    // new point and there would be little offset left to throw it with.
    Move(CanvasOf({4, 4}));  // flick up and right, then let go at once
    Up(CanvasOf({4, 4}));
    EXPECT_EQ(control->state, CharacterState::Free);
    EXPECT_EQ(control->rigid->bodyType(), BodyType::Dynamic);
    EXPECT_TRUE(control->capsuleColl2D->enabled());
    EXPECT_GT(control->direction.x, 0);
    EXPECT_GT(control->rigid->velocity().x, 0);
    // In flight the pet already belongs to the room again, so a later pan of the camera does not
    // carry it along.
    EXPECT_EQ(pet->transform().parent(), &manager->Map->transform());
    // The ground that stops the fall is set for the throw, somewhere from y -5 to -4, and not at
    // the y where the pet was picked up.
    float groundY = touch->ground->transform().position().y;
    EXPECT_GE(groundY, -5.0f);
    EXPECT_LE(groundY, -4.0f);

    // Three seconds are ample for the fall. A kinematic body is the sign of landing, as gravity no
    // longer moves it.
    Seconds(3);
    EXPECT_EQ(control->rigid->bodyType(), BodyType::Kinematic) << "landed";
    EXPECT_FALSE(control->capsuleColl2D->enabled());
    EXPECT_NE(BodyAnimation(pet), game::StaticClass::hold) << "its loop runs again";
    float y = pet->transform().position().y;
    EXPECT_LT(y, -5.2f) << "below the floor line";
    EXPECT_GT(y, -9.6f) << "on screen";
}

TEST_F(TouchTest, APetThrownAtTheEndOfTheRoomStaysInsideItAndWalksOn) {
    // The camera moves before any canvas point is worked out, so that the places near the left
    // end, x -19 to -24, are on the screen and can be touched.
    camera->transform().SetPosition({-21, 0, -10});
    // Undoes the idle-only setting of SetUp: the last check needs a pet that walks off by itself
    // after landing.
    data->staticGameData.actionIdleRate = 0;
    Character* pet = AddPet({-19, -7});
    Vec2 finger = CanvasOfPet(pet);
    Down(finger);
    Vec2 high = CanvasOf({-20, 3});
    Drag(finger, high, 20);
    Frames(30);
    // Four units to the left of the point where the pet was held. By the formula of ThrowImpulse
    // such an offset gives 4 x 6.4 = 25.6, so the sideways limit of 8 decides the speed.
    Move(CanvasOf({-24, 3}));  // a hard flick at the wall
    Up(CanvasOf({-24, 3}));
    EXPECT_LT(pet->characterControl->rigid->velocity().x, -7.9f) << "clamped to 8";
    Seconds(3);
    Vec3 p = pet->transform().position();
    EXPECT_GE(p.x, -25.6f) << "the wall stops it";
    EXPECT_EQ(pet->characterControl->rigid->bodyType(), BodyType::Kinematic);
    // The landing place was stored in `p` above; ten seconds later the pet must have left it,
    // which shows that landing near the wall does not leave it stuck.
    Seconds(10);
    EXPECT_NE(pet->transform().position(), p) << "it finds its way from where it landed";
}

TEST_F(TouchTest, ReleaseInTheBottomMarginSetsThePetDown) {
    Vec2 finger;
    Character* pet = HeldPet(finger);
    // A point close to the bottom of the canvas. The finger also moves 100 units sideways, so the
    // lack of a throw comes from where it is released and not from a finger that stood still.
    Vec2 bottom{finger.x + 100, 1880};
    Drag(finger, bottom, 10);
    Frames(30);
    Up(bottom);
    CharacterControl* control = pet->characterControl;
    EXPECT_EQ(control->state, CharacterState::Free);
    EXPECT_EQ(control->rigid->bodyType(), BodyType::Kinematic);
    EXPECT_EQ(control->rigid->velocity(), (Vec2{0, 0}));
    EXPECT_FALSE(control->capsuleColl2D->enabled()) << "no throw";
    EXPECT_TRUE(control->circleColl2D->enabled());
    EXPECT_NE(BodyAnimation(pet), game::StaticClass::hold) << "its loop runs again";
    Vec3 down = pet->transform().position();
    // A body left dynamic would have begun to fall within two frames, so the y is compared
    // exactly.
    Frames(2);
    EXPECT_EQ(pet->transform().position().y, down.y) << "nothing pulls it down";
}

TEST_F(TouchTest, ACarriedPetSwingsBehindTheFingerAndHangsStraightOnceSetDown) {
    // The lean is read from animObject, the child that holds the picture, while the pet's root
    // follows the finger. Swinging only the child keeps the pet's position free of the sway.
    Vec2 finger;
    Character* pet = HeldPet(finger);
    Transform& anim = pet->characterControl->animObject->transform();
    struct Case {
        float dx;  // canvas units the finger moves in a quarter second
        // The sign of the z angle that makes the feet trail. With the grip above, a negative turn
        // moves the feet to the left, which is behind a finger going right.
        float sign;
    };
    for (Case k : {Case{300, -1}, Case{-300, 1}}) {
        SCOPED_TRACE(k.dx);
        Vec2 to{finger.x + k.dx, finger.y};
        float lean = 0;
        // Fifteen moves make the quarter second at 60 frames a second. The largest lean on the way
        // is kept, because the swing changes from frame to frame; multiplying by the sign makes a
        // lean to the wrong side count as negative, and it then never lifts `lean` above 0.
        for (int i = 1; i <= 15; ++i) {
            Move({finger.x + k.dx * float(i) / 15, finger.y});
            lean = std::max(lean, k.sign * anim.localEulerAngles().z);
        }
        // The second case starts where the first one ended, so the finger goes 300 units right and
        // then the same way back.
        finger = to;
        // The feet trail behind the motion, within bounds.
        EXPECT_GT(lean, 3);
        EXPECT_LE(lean, game::CarrySway::kMaxDegrees + 0.5f);
        // The turn goes round the grip, which stays over the pet's root.
        const Vec3 grip{0, game::CarrySway::kGripHeight, 0};
        EXPECT_LT(Vec3::Distance(anim.TransformPoint(grip), pet->transform().TransformPoint(grip)), 0.01f);
    }
    Frames(60);
    EXPECT_LT(std::abs(anim.localEulerAngles().z), 1) << "held still, it hangs straight again";
    // World y -9.3 lies in the bottom margin, so this release sets the pet down instead of
    // throwing it. After that the angle and the offset must be exactly zero, not just small, or
    // each carry would leave the picture a little askew.
    Up(CanvasOf({pet->transform().position().x, -9.3f}));
    Frames(60);
    EXPECT_FLOAT_EQ(anim.localEulerAngles().z, 0);
    EXPECT_EQ(anim.localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(TouchTest, CarryingAPetIntoTheLeftMarginPansToTheLeftMarkerAndTakesThePetAlong) {
    Vec2 finger;
    Character* pet = HeldPet(finger);
    // The camera stops 9 units inside the marker, which keeps the view from showing what lies
    // beyond it.
    float stop = Node("LimitLeft")->transform().position().x + 9;
    Vec2 edge{50, finger.y};
    Drag(finger, edge, 10);
    Frames(20);
    EXPECT_LT(CameraX(), 0) << "panning";
    // While the camera pans, the pet hangs on the camera and not on the room, so it keeps its
    // place under the finger without the finger moving.
    EXPECT_EQ(pet->transform().parent(), &camera->transform());
    // The pet's distance from the camera once the pan is under way. It should stay the same until
    // the pet meets the room's left end, which is why the expected x below is the larger of the
    // two values.
    float onScreen = pet->transform().position().x - CameraX();
    Frames(400);  // the finger stays in the margin
    EXPECT_NEAR(CameraX(), stop, 0.01f);
    const float leftEnd = game::RoomBounds::Ins()->Left();
    EXPECT_NEAR(pet->transform().position().x, std::max(CameraX() + onScreen, leftEnd), 1e-3)
        << "carried with the camera, as far as the room's left end";

    // Leaving the margin ends the pan and puts the pet back under the room, even though the finger
    // is still down.
    Drag(edge, {540, finger.y}, 10);
    EXPECT_EQ(pet->transform().parent(), &manager->Map->transform());
    float camera = CameraX();
    Frames(30);
    EXPECT_EQ(CameraX(), camera) << "out of the margin the room stays";
    Up({540, finger.y});
}

TEST_F(TouchTest, DraggingTheRoomPansTheCameraBetweenTheMarkers) {
    Vec2 wall{540, 500};
    Down(wall);
    EXPECT_TRUE(touch->isPanning);
    // The finger goes 300 units left and the camera 3 units right: 100 canvas units make one world
    // unit, and the camera moves against the finger so that the room seems to stick to it.
    Drag(wall, {240, 500}, 10);
    EXPECT_NEAR(CameraX(), 3, 1e-3) << "the room follows the finger";
    Up({240, 500});
    EXPECT_FALSE(touch->isPanning);
    EXPECT_FALSE(touch->isPanningEnable);
    // Each drag covers 920 units, or 9.2 world units, so twelve of them ask for about 110. That is
    // meant to overrun the right marker, and the camera has to stop 9 units before it.
    for (int i = 0; i < 12; ++i) {
        Down({1000, 500});
        Drag({1000, 500}, {80, 500}, 5);
        Up({80, 500});
    }
    EXPECT_FLOAT_EQ(CameraX(), Node("LimitRight")->transform().position().x - 9);
    // An entry left behind after a release would make a later finger look like a second one, so
    // the list must be empty after thirteen drags.
    EXPECT_TRUE(touch->touches.empty());
}

TEST_F(TouchTest, FingerThatGoesAwayWithoutARoomReleaseSetsTheHeldPetDown) {
    // Two ways for a finger to vanish without a normal release on the room: the system cancels the
    // touch, or the finger ends over UI. Both must leave the pet free, unlinked from the touch and
    // able to be picked up again, with no throw.
    for (bool overUI : {false, true}) {
        if (overUI) UiBox({540, 200}, {1080, 400});
        Vec2 finger;
        Character* pet = HeldPet(finger);
        // The box covers the full width from y 0 to 400, so {540, 200} is its middle. The
        // cancelled finger stops 300 units above the pet, high enough that a release there could
        // have thrown it.
        Vec2 last = overUI ? Vec2{540, 200} : Vec2{finger.x, finger.y - 300};
        Drag(finger, last, 10);
        Up(last, 0, overUI ? TouchPhase::Ended : TouchPhase::Canceled);
        CharacterControl* control = pet->characterControl;
        EXPECT_EQ(control->state, CharacterState::Free) << "over UI " << overUI;
        EXPECT_EQ(control->touchSelect, nullptr);
        EXPECT_EQ(control->rigid->bodyType(), BodyType::Kinematic);
        EXPECT_FALSE(control->capsuleColl2D->enabled());
        EXPECT_TRUE(control->circleColl2D->enabled()) << "it can be picked up again";
        EXPECT_TRUE(touch->touches.empty());
        EXPECT_FALSE(touch->isPanning);
    }
}

TEST_F(TouchTest, PanningFingerLiftedOverTheUIStopsThePan) {
    // The press at y 800 is below the box and starts a pan; the release at y 200 is over it. The
    // pan has to end although the UI takes that release.
    UiBox({540, 200}, {1080, 400});
    Down({540, 800});
    Drag({540, 800}, {540, 200}, 5);
    Up({540, 200});
    EXPECT_FALSE(touch->isPanning);
    Down({540, 800});
    EXPECT_TRUE(touch->isPanning) << "the next touch on the room pans again";
    Up({540, 800});
}

TEST_F(TouchTest, BusyPetOrATouchOnTheUITakesNothingAndPansNothing) {
    Character* pet = AddPet({0, -7});
    Vec2 at = CanvasOfPet(pet);
    struct Case {
        bool busy, underUI;
    };
    for (Case c : {Case{true, false}, Case{false, true}}) {
        if (c.busy) pet->IdlePlayingService();
        if (c.underUI) {
            // The first case left the pet busy, so it is freed here. Otherwise it would refuse the
            // touch for that reason and the box over it would prove nothing.
            pet->EndIdlePlayingService();
            UiBox(at, {300, 300});
        }
        // Read after the case is set up, so it is the busy state in the first case and the free
        // one in the second; the touch may change neither.
        CharacterState before = pet->characterControl->state;
        Down(at);
        // Had the touch been taken for a pan, 300 units would have moved the camera by 3, so a
        // camera still at 0 shows that it was ignored.
        Drag(at, {at.x - 300, at.y}, 10);
        EXPECT_EQ(pet->characterControl->state, before);
        EXPECT_EQ(CameraX(), 0);
        EXPECT_FALSE(touch->isPanning);
        Up({at.x - 300, at.y});
        EXPECT_TRUE(touch->touches.empty());
    }
}

TEST_F(TouchTest, TouchingAPetsRequestActsOnItsKind) {
    Character* pet = AddPet({0, -7});
    auto bubbleAnimation = [](game::SpeakingBox* box) { return TrackAnimation(box->anim, 0); };

    // A mood: the pet is picked up, and the bubble bursts away.
    pet->CallSpeaking(true, &data->serviceData.EmojiList[0]);
    // The bubble is kept in a local, since the pet drops its own pointer as soon as the touch
    // takes the request.
    game::SpeakingBox* mood = pet->speakingBox;
    ASSERT_NE(mood, nullptr);
    Frames(40);
    Down(CanvasOfPet(pet));
    EXPECT_EQ(pet->characterControl->state, CharacterState::Selected);
    EXPECT_EQ(bubbleAnimation(mood), game::SpeakingBox::kBurstOther);
    EXPECT_EQ(pet->speakingBox, nullptr);
    // The pet is put down low in the room and gets a second to settle, so that the next request
    // finds it free.
    Up(CanvasOf({0, -8.8f}));
    Frames(60);

    // A care service: the request takes the touch and the pet is held for it.
    pet->CallSpeaking(true, &data->serviceData.ServiceList[0]);
    game::SpeakingBox* care = pet->speakingBox;
    ASSERT_NE(care, nullptr);
    Frames(40);
    Down(CanvasOfPet(pet));
    // Unlike the mood above, a care request does not put the pet in the finger's hand: it goes
    // straight to Playing and the roster notes it as the pet being served.
    EXPECT_EQ(pet->characterControl->state, CharacterState::Playing);
    EXPECT_EQ(roster->characterPlayingService, pet);
    EXPECT_EQ(bubbleAnimation(care), game::SpeakingBox::kBurstService);
    EXPECT_FALSE(touch->isPanning);
    Up(CanvasOfPet(pet));
    Seconds(1);
    EXPECT_FALSE(care->gameObject().activeSelf()) << "back in the pool once burst";
}

}  // namespace

TEST_F(TouchTest, APetInFlightTakesNoRequestFoodOrErrandUntilItLands) {
    // Speech cycles every second or two, asking every free pet.
    data->staticGameData.timeSpeakBoxFrom = 1;
    // The speech settings must be in place before the coroutine starts, so that its first cycle
    // already uses the short waits.
    data->staticGameData.timeSpeakBoxTo = 2;
    data->staticGameData.numberPetCreatedSpeakBoxFrom = 4;
    data->staticGameData.numberPetCreatedSpeakBoxTo = 5;
    roster->StartCoroutine(roster->CallSpeakingCharacter());
    Character* pet = AddPet({0, -7});
    for (int throwNo = 0; throwNo < 20; ++throwNo) {
        // An open request would take the press for itself, as the bubble test shows, and the pet
        // would not be Selected.
        pet->CloseSpeaking();
        Vec2 finger = CanvasOfPet(pet);
        Down(finger);
        ASSERT_EQ(pet->characterControl->state, CharacterState::Selected) << "throw " << throwNo;
        // Runs through -2, -1, 0, 1, 2 four times, so the throws go to both sides and straight up.
        // The flick ends at 1.5 times this x and 2 units higher.
        const float dx = static_cast<float>(throwNo % 5) - 2;
        Vec2 high = CanvasOf({dx, 3});
        Drag(finger, high, 15);
        Frames(20);
        Vec2 flick = CanvasOf({dx * 1.5f, 5});
        Move(flick);
        Up(flick);
        int airborne = 0;
        // GetListCharacterFree is where requests find their pets, so it must be empty on each
        // frame of the flight. The cap of 600 frames keeps a pet that never lands from hanging the
        // test; the real bound is 180 frames, or 3 seconds, checked below.
        while (pet->characterControl->InFlight() && airborne < 600) {
            EXPECT_TRUE(roster->GetListCharacterFree().empty()) << "throw " << throwNo;
            Frames(1);
            ++airborne;
        }
        EXPECT_LT(airborne, 180) << "throw " << throwNo << " hung in the air";
        EXPECT_LT(pet->transform().position().y, -5.2f) << "throw " << throwNo << " landed on the floor";
        Seconds(0.5);
    }
}

// Long runs found thrown pets that stopped in mid-air, in flight for good:
// never landing, they never took a request or walked again.
TEST_F(TouchTest, AThrownPetThatStopsInMidAirLandsThere) {
    // A body at rest in the air has to count as landed after a while, though not at once. The test
    // finds it still in flight after 0.4 s of rest and landed after 0.7 s, so the wait must end
    // between the two.
    Vec2 finger;
    Character* pet = HeldPet(finger);
    CharacterControl* control = pet->characterControl;
    Drag(finger, CanvasOf({0, 1}), 20);
    Frames(30);
    Move(CanvasOf({1, 1}));
    Up(CanvasOf({1, 1}));
    ASSERT_TRUE(control->InFlight());
    control->rigid->SetGravityScale(0);  // held at rest, as a wedged or sleeping body is
    control->rigid->SetVelocity({0, 0});
    Seconds(0.4);
    // At the top of a throw the speed also passes through zero for a moment; a wait that is too
    // short would end such flights in mid-air.
    EXPECT_TRUE(control->InFlight()) << "not at the top of an ordinary throw";
    Seconds(0.3);
    EXPECT_FALSE(control->InFlight()) << "landed";
    EXPECT_NE(BodyAnimation(pet), game::StaticClass::hold) << "its loop runs again";
    control->rigid->SetGravityScale(1);
}

TEST_F(TouchTest, TheShadowStaysOnTheFloorAndShrinksAndFadesWithTheHeightOfThePet) {
    Vec2 finger;
    Character* pet = HeldPet(finger);
    auto* shadow = pet->transform().Find("Shadow")->gameObject().GetComponent<game::GroundShadow>();
    ASSERT_NE(shadow, nullptr);
    // Taken before the finger moves, so it is the height of the floor under the pet, and the
    // shadow is measured against it while the pet is up.
    const float floorY = pet->transform().position().y;
    auto shadowY = [&] { return shadow->transform().position().y; };
    auto shadowScale = [&] { return shadow->transform().localScale().x; };
    auto shadowAlpha = [&] { return shadow->shadow->color.a; };
    struct Sample {
        const char* moment;
        float y, scale, alpha;
    };
    std::vector<Sample> samples;
    Drag(finger, CanvasOf({0, -3}), 20);
    Frames(30);
    samples.push_back({"carried low", shadowY(), shadowScale(), shadowAlpha()});
    Drag(CanvasOf({0, -3}), CanvasOf({0.5f, 2}), 20);
    Frames(30);
    samples.push_back({"carried high", shadowY(), shadowScale(), shadowAlpha()});
    Move(CanvasOf({1.5f, 4}));
    Up(CanvasOf({1.5f, 4}));
    Frames(10);
    ASSERT_TRUE(pet->characterControl->InFlight());
    samples.push_back({"thrown", shadowY(), shadowScale(), shadowAlpha()});
    // Start values for a pet standing on the floor. Each carried sample must be smaller and
    // fainter than the one before: low against the floor, then high against low.
    float lastScale = shadow->fullScale, lastAlpha = 1;
    for (const Sample& s : samples) {
        EXPECT_NEAR(s.y, floorY + shadow->lift, 1e-4) << s.moment << ": on the floor, not on the wall";
        if (std::string(s.moment) == "thrown") continue;  // it may fly lower or higher than it was held
        EXPECT_LT(s.scale, lastScale) << s.moment;
        EXPECT_LT(s.alpha, lastAlpha) << s.moment;
        lastScale = s.scale;
        lastAlpha = s.alpha;
    }
    Seconds(3);  // landed
    ASSERT_FALSE(pet->characterControl->InFlight());
    // One more frame lets the shadow follow the pet's final place before it is compared.
    Frames(1);
    EXPECT_NEAR(shadowY(), pet->transform().position().y + shadow->lift, 1e-4) << "under its feet where it landed";
    EXPECT_FLOAT_EQ(shadowScale(), shadow->fullScale);
    EXPECT_FLOAT_EQ(shadowAlpha(), 1);
}

// A tap reaches what is drawn in front: a pet standing just behind a low piece
// is drawn over it, one standing before a seat is in front of it either way.
TEST_F(TouchTest, ATapOnAPetOverAPieceOfFurniturePicksThePet) {
    struct Case {
        const char* piece;
        Vec3 pet;
        Vec3 offset;  // from the pet's feet
    };
    for (Case c : {Case{"Trampoline", {-3, -7, 0}, {0, -0.5f, 0}}, Case{"Sofa", {3, -7, 0}, {0.5f, 0.4f, 0}}}) {
        SCOPED_TRACE(c.piece);
        Character* pet = AddPet(c.pet);
        std::string error;
        GameObject* piece = Assets::InstantiateLayout(std::string("prefab:furniture/") + c.piece,
                                                      &manager->Map->transform(), &error);
        ASSERT_NE(piece, nullptr) << error;
        // The offset puts the trampoline half a unit below the pet's feet and the sofa 0.4 above
        // them, so one piece lies nearer to the viewer than the pet and the other behind it.
        piece->transform().SetPosition(pet->transform().position() + c.offset);
        auto* furniture = piece->GetComponent<game::Furniture>();
        ASSERT_NE(furniture, nullptr);
        furniture->Init();  // as the furniture manager sets a placed piece up
        Frames(1);
        const Vec2 touchArea = (pet->transform().position() + Vec3{0, 1.1f, 0}).xy();
        // A precondition, not the result: with fewer than two colliders at this point there would
        // be no choice to make and the test would pass for nothing.
        ASSERT_GE(Physics2D::OverlapPointAll(touchArea, Layers::kAll).size(), 2u) << "the piece lies under the pet";

        Vec2 finger = CanvasOfPet(pet);
        Down(finger);
        EXPECT_EQ(pet->characterControl->state, CharacterState::Selected);
        EXPECT_EQ(furniture->state, game::FurnitureState::Free) << "the piece is not lit up";
        // Released where it was pressed, so this is a tap and not a drop onto the piece. The pet
        // must stay a child of the room and not be handed to the furniture.
        Up(finger);
        EXPECT_NE(furniture->state, game::FurnitureState::Playing) << "a tap sends the pet nowhere";
        EXPECT_EQ(pet->transform().parent(), &manager->Map->transform());
    }
}
