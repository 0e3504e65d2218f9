// The floor the pets may use is what the camera can show, less the columns of
// the overlay's fixed controls at the room's ends; pets, their walk targets,
// their litter and a new pet's arrival stay in it, and a pet outside walks in.
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/physics/BoxCollider2D.h"
#include "game/ui/StaticClass.h"
#include "game/world/RoomBounds.h"
#include "game/world/RoomFixture.h"

using namespace eng;
using game::Character;
using game::RoomBounds;

namespace {

constexpr float kHalfView = 5.4f;  // 9.6 x 9 / 16

class RoomBoundsTest : public room_test::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        bounds = RoomBounds::Ins();
        ASSERT_NE(bounds, nullptr);
    }
    // Pieces at these x, the camera at 0: the markers pull in to them.
    void PlacePieces(std::vector<float> xs) { manager->MapExpansion(xs); }
    float Wall(const char* name) const { return Node(name)->transform().position().x; }

    RoomBounds* bounds = nullptr;
};

TEST_F(RoomBoundsTest, TheBandIsWhatTheCameraShowsAtItsStopsLessTheControlsColumns) {
    struct Case {
        std::vector<float> pieces;
    };
    for (const Case& c : {Case{{}}, Case{{-12, -6.5f, -1, 4.5f}}, Case{{-12, -1, 4.5f, 19}}, Case{{20}}}) {
        if (!c.pieces.empty()) PlacePieces(c.pieces);
        const float leftStop = touch->CameraLeftStop(), rightStop = touch->CameraRightStop();
        // At each stop, the band ends where the fixed controls' column begins, a pet's half width inside.
        EXPECT_NEAR(bounds->Left() - bounds->petHalfWidth, leftStop - kHalfView + bounds->insetLeft / 100, 1e-4);
        EXPECT_NEAR(bounds->Right() + bounds->petHalfWidth, rightStop + kHalfView - bounds->insetRight / 100, 1e-4);
        // The walls stand just outside it, on both sides.
        const float leftFace = Wall("SideLeft") + Node("SideLeft")->GetComponent<BoxCollider2D>()->size.x / 2;
        const float rightFace = Wall("SideRight") - Node("SideRight")->GetComponent<BoxCollider2D>()->size.x / 2;
        EXPECT_LT(leftFace, bounds->Left());
        EXPECT_GT(leftFace, bounds->Left() - 1);
        EXPECT_GT(rightFace, bounds->Right());
        EXPECT_LT(rightFace, bounds->Right() + 1);
    }
}

// The overlay's controls that come down onto the floor sit in the columns the band leaves out.
TEST_F(RoomBoundsTest, TheOverlaysFloorControlsLieInTheColumnsTheBandLeavesOut) {
    std::ifstream file(std::string(PH_SOURCE_DIR) + "/content/ui/GamePlayUI.json");
    nlohmann::json layout = nlohmann::json::parse(file);
    const float floorTop = 960 + 5.45f * 100 - 240;  // a pet's head at the back of the floor
    int checked = 0;
    for (const auto& node : layout["children"]) {
        if (!node.contains("rect") || !node["rect"].contains("anchorMin")) continue;
        const auto& r = node["rect"];
        if (r["anchorMin"] != r["anchorMax"]) continue;  // stretched panels are not fixed controls
        const float cx = r["anchorMin"][0].get<float>() * 1080 + r["anchoredPosition"][0].get<float>();
        const float cy = (1 - r["anchorMin"][1].get<float>()) * 1920 - r["anchoredPosition"][1].get<float>();
        float left = cx - r["sizeDelta"][0].get<float>() / 2, right = cx + r["sizeDelta"][0].get<float>() / 2;
        const float bottom = cy + r["sizeDelta"][1].get<float>() / 2;
        for (const auto& child : node.value("children", nlohmann::json::array())) {
            if (!child.contains("rect")) continue;
            const auto& cr = child["rect"];
            const float x = cx + (cr["anchorMin"][0].get<float>() - 0.5f) * r["sizeDelta"][0].get<float>() +
                            cr["anchoredPosition"][0].get<float>();
            left = std::min(left, x - cr["sizeDelta"][0].get<float>() / 2);
            right = std::max(right, x + cr["sizeDelta"][0].get<float>() / 2);
        }
        if (bottom < floorTop) continue;  // above the pets
        ++checked;
        const bool inLeftColumn = right <= bounds->insetLeft + 1e-3f;
        const bool inRightColumn = left >= 1080 - bounds->insetRight - 1e-3f;
        EXPECT_TRUE(inLeftColumn || inRightColumn)
            << node.value("name", "?") << " spans " << left << ".." << right << " over the floor";
    }
    EXPECT_GE(checked, 3) << "the food bowl and the club and shop buttons";
}

TEST_F(RoomBoundsTest, WalkingPetsTheirLitterAndArrivalsStayInTheBand) {
    PlacePieces({-12, -6.5f, -1, 4.5f});
    data->staticGameData.actionIdleRate = 0;
    std::vector<Character*> pets;
    for (float x : {bounds->Left(), -4.0f, 0.0f, bounds->Right()}) pets.push_back(AddPet({x, -7}));
    for (int second = 0; second < 60; ++second) {
        Seconds(1);
        for (Character* pet : pets) {
            ASSERT_TRUE(bounds->Contains(pet->transform().position().x)) << "second " << second;
            ASSERT_TRUE(bounds->Contains(pet->RandomPos.x)) << "its target, second " << second;
        }
        roster->CreateTrash(&pets[second % 4]->gameObject(), true);
    }
    for (GameObject* item : ItemsShown()) EXPECT_TRUE(bounds->Contains(item->transform().position().x));
    Character* arriving = roster->CreateCharacter({30, -7, 0});
    EXPECT_TRUE(bounds->Contains(arriving->transform().position().x)) << "a spawn point outside is brought in";
}

TEST_F(RoomBoundsTest, WhenTheMarkersPullInPetsLeftOutsideWalkBackWithinFiveSeconds) {
    data->staticGameData.actionIdleRate = 100;  // left alone they would only idle
    std::vector<Character*> pets;
    for (float x : {18.0f, -20.0f, 10.0f}) pets.push_back(AddPet({x, -7}));
    PlacePieces({-6.5f, -1, 4.5f});  // the band shrinks to about -8.5 .. 4.2
    ASSERT_FALSE(bounds->Contains(10));
    Seconds(5);
    for (Character* pet : pets) EXPECT_TRUE(bounds->Contains(pet->transform().position().x)) << pet->transform().position().x;
}

TEST_F(RoomBoundsTest, APetLeftOutsideIsGivenNoRequestOrDropUntilItIsBackIn) {
    data->staticGameData.actionIdleRate = 100;
    Character* inside = AddPet({0, -7});
    Character* outside = AddPet({-20, -7});
    PlacePieces({-6.5f, -1, 4.5f});
    ASSERT_FALSE(bounds->Contains(-20));
    // A request would hold it standing behind the wall, where no finger reaches it.
    EXPECT_EQ(roster->GetListCharacterFree(), std::vector<Character*>{inside});
    Seconds(5);
    EXPECT_EQ(roster->GetListCharacterFree(), (std::vector<Character*>{inside, outside})) << "back in, it speaks again";
}

TEST_F(RoomBoundsTest, APetThrownHardAtTheEndOfTheBandBouncesOffItsWall) {
    PlacePieces({-12, -6.5f, -1, 4.5f});
    touch->PanTo(100);
    Character* pet = AddPet({bounds->Right() - 1, -7});
    Vec2 finger = CanvasOfPet(pet);
    Down(finger);
    Drag(finger, CanvasOf({bounds->Right() - 1, 2}), 20);
    Frames(30);
    Move(CanvasOf({bounds->Right() + 3, 4}));
    Up(CanvasOf({bounds->Right() + 3, 4}));
    float furthest = -100;
    for (int frame = 0; frame < 240; ++frame) {
        Frames(1);
        furthest = std::max(furthest, pet->transform().position().x);
    }
    EXPECT_LE(furthest, bounds->Right() + 0.01f);
    EXPECT_EQ(pet->characterControl->rigid->bodyType(), BodyType::Kinematic) << "landed";
}

}  // namespace

// Soak runs lost pets behind a side wall: carried to the room's end, a pet rode
// with the panning camera into the wall and was thrown out behind it.
TEST_F(RoomBoundsTest, APetCarriedAndThrownAnywhereStaysBetweenTheWallsAndLands) {
    struct Flick {
        const char* name;
        float panX;        // canvas x of the side margin the pet is carried into first; 0: none
        Vec2 carriedTo;    // where the finger then holds it
        Vec2 flick;        // the finger's last jump, in one frame, before it lifts
    };
    const Flick flicks[] = {
        {"into the left wall from the top corner", 50, {50, 120}, {-600, -100}},
        {"into the right wall sideways", 1030, {1030, 1000}, {600, 0}},
        {"up the left wall, the finger far above the screen", 50, {50, 120}, {0, -3000}},
        {"over the left wall from mid-room at the top", 50, {930, 120}, {-1500, -300}},
        {"over the right wall from mid-room at the top", 1030, {150, 120}, {1500, -300}},
        {"very fast across the screen", 50, {60, 600}, {5000, -5000}},
        {"straight up from the middle", 0, {540, 120}, {0, -5000}},
    };
    data->staticGameData.actionIdleRate = 100;  // landed pets stay out of the next one's way
    for (const Flick& f : flicks) {
        SCOPED_TRACE(f.name);
        touch->PanTo(0);
        Character* pet = AddPet({0, -7});
        Vec2 finger = CanvasOfPet(pet);
        Down(finger);
        ASSERT_EQ(pet->characterControl->state, game::CharacterState::Selected);
        if (f.panX != 0) {
            Drag(finger, {f.panX, f.carriedTo.y}, 60);  // slowly: the pet keeps up with the finger
            Frames(400);  // the camera reaches its stop
            finger = {f.panX, f.carriedTo.y};
        }
        Drag(finger, f.carriedTo, 10);
        Frames(30);
        Move(f.carriedTo + f.flick);
        Up(f.carriedTo + f.flick);
        Vec3 p = pet->transform().position();
        EXPECT_LE(p.y, camera->transform().position().y + camera->orthographicSize) << "let go on the screen";
        ASSERT_TRUE(pet->characterControl->InFlight());
        float leftmost = p.x, rightmost = p.x;
        for (int frame = 0; frame < 300; ++frame) {
            Frames(1);
            p = pet->transform().position();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "frame " << frame;
            leftmost = std::min(leftmost, p.x);
            rightmost = std::max(rightmost, p.x);
        }
        EXPECT_GE(leftmost, bounds->Left() - 0.01f);
        EXPECT_LE(rightmost, bounds->Right() + 0.01f);
        EXPECT_FALSE(pet->characterControl->InFlight()) << "landed";
        EXPECT_LT(p.y, -5.2f) << "on the floor";
    }
}

// Wherever the camera stands, a pet neither idles nor aims its walks under the
// overlay's controls at the screen's sides (the food bowl; the club and shop
// buttons), where the player could neither see it nor touch it; it still
// walks past them and off the screen.
TEST_F(RoomBoundsTest, PetsNeitherIdleNorAimUnderTheOverlaysSideControlsWhereverTheCameraStands) {
    PlacePieces({-12, -6.5f, -1, 4.5f, 12});
    // Half a pet (0.45 units, 45 canvas units) may stand under a control.
    auto underControls = [&](float x) {
        const float c = CanvasOf({x, -7, 0}).x;
        return (c + 45 > 0 && c - 45 < bounds->insetLeft) || (c - 45 < 1080 && c + 45 > 1080 - bounds->insetRight);
    };
    for (float cameraX : {0.0f, 3.0f, -4.0f}) {
        for (Character* pet : roster->listCharacter) GameObject::Destroy(&pet->gameObject());
        roster->listCharacter.clear();
        camera->transform().SetPosition({cameraX, 0, -10});
        data->staticGameData.actionIdleRate = 100;  // left alone, every pet would idle
        std::vector<Character*> pets;
        for (float dx : {-4.9f, -3.6f, 0.0f, 3.4f, 4.9f}) pets.push_back(AddPet({cameraX + dx, -7}));
        Frames(2);
        for (Character* pet : pets) {
            const float x = pet->transform().position().x;
            const bool under = underControls(x);
            EXPECT_EQ(BodyAnimation(pet) == game::StaticClass::walk, under)
                << "camera " << cameraX << ", pet at " << x << (under ? " walks out" : " idles");
            if (under) {
                EXPECT_FALSE(underControls(pet->RandomPos.x)) << "camera " << cameraX << ", from " << x;
            }
        }
        data->staticGameData.actionIdleRate = 0;
        int left = 0, right = 0;
        for (int second = 0; second < 20; ++second) {
            Seconds(1);
            for (Character* pet : pets) {
                if (BodyAnimation(pet) != game::StaticClass::walk) continue;  // still idling
                ASSERT_FALSE(underControls(pet->RandomPos.x)) << "camera " << cameraX << ", second " << second;
                (pet->RandomPos.x < cameraX ? left : right)++;
            }
        }
        EXPECT_GT(left, 10) << "camera " << cameraX << ": walks still go both ways";
        EXPECT_GT(right, 10) << "camera " << cameraX;
    }
}
