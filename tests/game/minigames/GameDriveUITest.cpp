// The drive game from its layout and the shipped roads: lane changes by
// swipe, what the car meets on the road, the scroll, the bar, the close.
#include <string>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Layers.h"
#include "game/minigames/CardPet.h"
#include "game/minigames/GameDriveUI.h"
#include "game/minigames/LoopingBG.h"
#include "game/minigames/Map.h"
#include "game/minigames/MiniGameBanner.h"
#include "game/minigames/MinigameFixture.h"
#include "game/minigames/MinigameProcessBar.h"
#include "game/minigames/ObjectOnRoad.h"

using game::GameDriveUI;
using game::TypeObject;

namespace {

// The helpers read everything through `drive`, so OpenDrive has to come before any of them. A test
// may open the game several times; `drive` then points to the latest opening.
class GameDriveTest : public minigame_test::MinigameTest {
protected:
    GameDriveUI* OpenDrive() {
        drive = Open<GameDriveUI>(game::StaticClass::GameDriveUI, {}, false);
        Frames(1);
        return drive;
    }
    // A finger on the swipe panel moved by dy canvas units (up is negative) in `seconds`.
    void Swipe(float dy, float seconds = 0.1f, float dx = 0) {
        // The press starts at the same point every time, so only the offsets decide the direction.
        // The release ends the gesture, which lets the next call start a new one.
        PressAt({540, 1500});
        MoveTo({540 + dx, 1500 + dy}, seconds);
        Release();
    }
    eng::Vec3 CarAt() const { return drive->carPet->transform().position(); }
    eng::Vec3 LaneAt(int lane) const { return drive->Lane[static_cast<size_t>(lane)]->transform().position(); }
    float RoadX() const { return drive->Road->transform().localPosition().x; }
    float BarValue() const { return drive->minigameProcessBar->slide->value(); }
    // Something on the road, `ahead` canvas units in front of the car in a lane.
    eng::GameObject* PutOnRoad(TypeObject type, int lane, float ahead) {
        // A child of the road, so it is carried towards the car as the road scrolls, just as the
        // car itself stays where it is along x.
        eng::GameObject* o = eng::GameObject::Create("Thing", &drive->Road->transform());
        o->SetLayer(eng::Layers::kUI);
        o->AddComponent<eng::RectTransform>()->SetSizeDelta({80, 80});
        const eng::Vec3 car = CarAt();
        // Canvas units become world units at 0.01 each: an `ahead` of 1500 puts the thing 15 units
        // to the right of the car. Its height comes from the lane, not from the car, so it can
        // also be placed in a lane the car is not in.
        o->transform().SetPosition({car.x + ahead * 0.01f, LaneAt(lane).y, car.z});
        auto* circle = o->AddComponent<eng::CircleCollider2D>();
        // Half of the 80 unit side, so the circle just fits the square.
        circle->radius = 40;
        circle->isTrigger = true;
        o->AddComponent<game::ObjectOnRoad>()->typeObject = type;
        return o;
    }

    GameDriveUI* drive = nullptr;
};

TEST_F(GameDriveTest, SwipesChangeOneLaneAtATimeWithinTheThreeLanes) {
    OpenDrive();
    ASSERT_EQ(drive->curLane, 1);
    struct Step {
        const char* what;
        float dy, dx;
        int lane;
    };
    // The rows depend on each other, as each starts in the lane where the last one ended: 1 to 2,
    // refused at 2, 2 to 1, 1 to 0, refused at 0. Lane 0 is the bottom one. A new row has to fit
    // into this chain.
    const Step steps[] = {
        {"up", -100, 0, 2},           {"up in the top lane", -100, 0, 2}, {"down", 100, 0, 1},
        {"sideways counts as down", 0, 100, 0}, {"down in the bottom lane", 100, 0, 0},
    };
    int lane = drive->curLane;
    for (const Step& s : steps) {
        Swipe(s.dy, 0.1f, s.dx);
        // Checked before the wait, while the swish can still be heard. The first row goes from 1
        // to 2 and expects one sound; the second stays at 2 and expects none, which also needs the
        // first swish to have ended during the wait.
        EXPECT_EQ(Sounding(GameDriveUI::kLaneSfx), s.lane != lane ? 1 : 0) << s.what << ": a change swishes, a refusal is silent";
        lane = s.lane;
        Seconds(drive->carPet->timeChangeLane + 0.1);
        EXPECT_EQ(drive->curLane, s.lane) << s.what;
        EXPECT_FALSE(drive->isChanging) << s.what;
        ExpectNear(CarAt(), LaneAt(s.lane), 1e-3f);
    }
}

TEST_F(GameDriveTest, ASwipeDuringALaneChangeIsIgnoredAndALongDragChangesLaneByLane) {
    OpenDrive();
    Swipe(-100);
    EXPECT_TRUE(drive->isChanging);
    Swipe(100);
    // Measured from the end of the second swipe, so the first change is certainly over; had the
    // down swipe been kept for later, the lane would no longer be 2.
    Seconds(drive->carPet->timeChangeLane);
    EXPECT_EQ(drive->curLane, 2) << "the down swipe came during the change";

    // One slow drag down over 1.3 s: a change, then another once the first has ended.
    Swipe(500, 1.3f);
    // From lane 2 a single drag has gone through 1 to 0 without the finger lifting. The lane
    // number is already final here, but the car needs the wait below to arrive.
    EXPECT_EQ(drive->curLane, 0);
    Seconds(drive->carPet->timeChangeLane);
    ExpectNear(CarAt(), LaneAt(0), 1e-3f);
}

TEST_F(GameDriveTest, TheCarMeetsHeartsObstaclesAndTheFinishLine) {
    struct Case {
        TypeObject type;
        const char* line;
    };
    for (const Case& c : {Case{TypeObject::Heart, "HEART - DRIVE game"}, Case{TypeObject::Obstacle, "LOSE - DRIVE game"},
                          Case{TypeObject::Finish, "Finish - Game"}}) {
        SCOPED_TRACE(c.line);
        // Each case waits for its own line, so lines from an earlier case must not be left in the
        // log.
        log.Clear();
        const int hearts = data->NumHeart();
        OpenDrive();
        // Far enough that the car has long been at rest when it gets there.
        eng::GameObject* thing = PutOnRoad(c.type, 1, 1500);
        Until([&] { return log.Contains(c.line); }, 6);
        // Until also returns when its time has run out, so the condition has to be asserted again
        // before the rest makes sense.
        ASSERT_TRUE(log.Contains(c.line));
        // Taken at the moment of the meeting and compared half a second later. The road moves
        // towards smaller x, so a lower value means it is still scrolling and an equal one that it
        // has stopped.
        const float x = RoadX();
        Seconds(0.5);
        switch (c.type) {
            case TypeObject::Heart:
                EXPECT_EQ(drive->countHeart, 1);
                EXPECT_FALSE(thing->activeSelf()) << "a collected heart is hidden";
                EXPECT_EQ(Sounding(GameDriveUI::kHeartSfx), 1);
                EXPECT_EQ(data->NumHeart(), hearts) << "nothing is paid";
                EXPECT_LT(RoadX(), x);
                break;
            case TypeObject::Obstacle:
                EXPECT_EQ(drive->countHeart, 0);
                EXPECT_LT(RoadX(), x) << "the car does not stop";
                EXPECT_EQ(Sounding(game::CardPet::kBumpSfx), 1);
                break;
            case TypeObject::Finish:
                EXPECT_TRUE(log.Contains("Complete Game: 0"));
                EXPECT_FLOAT_EQ(RoadX(), x) << "the road stops";
                EXPECT_FALSE(drive->BG->isStart);
                EXPECT_GT(drive->banner->transform().localScale().x, 0.5f);
                // Long enough to show that this banner does not go away on its own.
                Seconds(3);
                EXPECT_GT(drive->banner->transform().localScale().x, 0.5f) << "the finish stays announced";
                break;
        }
        drive->Close();
        Frames(1);
    }
}

TEST_F(GameDriveTest, TheRoadScrollsHalfASecondPerUnitAndTheBarFollowsTheCarFromTheStart) {
    OpenDrive();
    ASSERT_NE(drive->curMap, nullptr);
    const eng::Vec3 origin = drive->Road->transform().position();
    // Measured from the road's own position to the finish, in the plane only. Together with
    // kSecondsPerUnit it gives the duration of the whole scroll: at half a second per unit, a
    // finish 40 units away takes 20 s.
    const float distance = (drive->curMap->finishPos->transform().position().xy() - origin.xy()).Length();
    const float x0 = RoadX();
    Seconds(2);
    // The way from the first x to kRoadEndX divided by that duration. It is negative, as the road
    // moves left, hence the abs in the tolerance, which allows for the travel of two and a half
    // frames at 60 per second.
    const float speed = (GameDriveUI::kRoadEndX - x0) / (distance * GameDriveUI::kSecondsPerUnit);
    EXPECT_NEAR(RoadX(), x0 + speed * 2, std::abs(speed) * 2.5f / 60);

    // Still behind the start line at first, then growing with the distance from it.
    OpenDrive();
    // A positive value means that the start line is still in front of the car; without that, the
    // check for an empty bar below would prove nothing.
    const float startAhead = drive->curMap->startPos->transform().position().x - CarAt().x;
    ASSERT_GT(startAhead, 0);
    Seconds(0.5);
    EXPECT_EQ(BarValue(), 0);
    Until([&] { return drive->curMap->startPos->transform().position().x < CarAt().x; }, 10);
    Seconds(3);
    // The bar shows the distance from the start line as a share of the map's length: 3 units past
    // the start of a 30 unit map is 0.1.
    const float expected = (CarAt().xy() - drive->curMap->startPos->transform().position().xy()).Length() /
                           drive->curMap->GetDistance();
    // Keeps the comparison below from passing with both values close to zero.
    EXPECT_GT(BarValue(), 0.05f);
    EXPECT_NEAR(BarValue(), expected, 0.02f);
}

TEST_F(GameDriveTest, TheTopLaneOfEitherRoadGivesHeartsBumpsAndTheFinish) {
    // A copy, because the loop overwrites the catalogue's own list while walking over the roads.
    // With one road in that list, the game has no other to choose.
    const auto roads = catalogue->driveData.listMap;
    for (const eng::AssetRef& road : roads) {
        catalogue->driveData.listMap = {road};
        log.Clear();
        OpenDrive();
        SCOPED_TRACE(drive->curMap->gameObject().name());
        Swipe(-100);
        // The road is driven to its end in real length, hence the long limit. The obstacle met on
        // the way is only logged, and the car still reaches the finish.
        Until([&] { return log.Contains("Finish - Game"); }, 40);
        ASSERT_TRUE(log.Contains("Finish - Game"));
        EXPECT_GE(drive->countHeart, 2);
        EXPECT_TRUE(log.Contains("LOSE - DRIVE game"));
        EXPECT_NEAR(BarValue(), 1, 0.05f) << "about full at the finish";
        drive->Close();
        Frames(1);
    }
}

TEST_F(GameDriveTest, ClosingLeavesNothingRunning) {
    // Counted before the screen opens and compared as a difference, so tweens that belong to
    // something else do not disturb the result.
    const int before = eng::Tweens::ActiveCount();
    OpenDrive();
    Swipe(-100);
    Seconds(3);
    // Pressed in the middle of the drive, while the road is still scrolling, so there is something
    // running that closing has to end.
    Click(*drive->CloseBtn);
    Frames(1);
    EXPECT_EQ(eng::GameObject::Find("Canvas/UI/Menu/GameDriveUI"), nullptr);
    EXPECT_EQ(eng::Tweens::ActiveCount(), before);
}

}  // namespace
