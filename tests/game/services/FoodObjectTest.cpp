/*
 * Drags a food item from a canvas over the room, lets go of it at canvas points and checks the
 * item, the pet under it and the litter count. A free pet turns busy and the item is home at once,
 * while the floor or a busy pet makes it slide back. Each test adds its pet first and lets frames
 * pass before it asks where the pet stands on the canvas. The litter test skips the drag and calls
 * the pet's feeding directly.
 */
#include <string>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Atlas.h"
#include "game/services/FoodObject.h"
#include "game/world/RoomFixture.h"

using namespace eng;
using game::CharacterState;
using game::FoodObject;

namespace {

// The room with its pets, and the overlay's food item on a canvas over it.
class FoodObjectTest : public room_test::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        // A feeding can leave litter, so the pool needs something to make it from.
        pool->trashItemTemplate = {AssetKind::Prefab, "world/TrashItem"};
        auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        GameObject* o = GameObject::Create("FoodButton", &canvas->transform());
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetSizeDelta({150, 150});
        rt->SetAnchoredPosition({130, 156});
        o->AddComponent<Image>();
        food = o->AddComponent<FoodObject>();
        Frames(1);
        // Home is read after the first frame and before any drag, since every later check compares
        // with it.
        home = food->transform().localPosition();
    }
    // The item is anchored 156 above the bottom edge, but pointer positions count down from the
    // top of the 1920-high canvas, which gives 1764.
    Vec2 FoodPoint() const { return {130, 1920 - 156}; }
    // Picks the food up and lets go of it at a canvas point.
    void DropFoodAt(Vec2 at) {
        Down(FoodPoint());
        Drag(FoodPoint(), at, 20);
        Up(at);
    }
    bool Home() const {
        Vec3 d = food->transform().localPosition() - home;
        return d.Length() < 1e-3f;
    }

    FoodObject* food = nullptr;
    Vec3 home;
};

TEST_F(FoodObjectTest, FoodDroppedOnAFreePetIsEatenAndThePetIsBusyForFourPointOneThreeThreeSeconds) {
    game::Character* pet = AddPet({0, -6, 0});
    // The pet has to stay put for the whole test, or the mouth point taken below would no longer
    // be over it.
    pet->IdleService(60);  // standing still, and free
    Frames(2);
    Vec2 mouth = CanvasOfPet(pet);
    Down(FoodPoint());
    Frames(18);
    EXPECT_NEAR(food->transform().localScale().x, 1.2f, 1e-3f) << "the food grows under the finger";
    Drag(FoodPoint(), mouth, 20);
    Vec3 finger = camera->ScreenToWorld(Screen::CanvasToScreen(mouth));
    Vec3 over = food->transform().position();
    EXPECT_NEAR(over.x, finger.x, 1e-3f) << "it follows the finger exactly";
    EXPECT_NEAR(over.y, finger.y, 1e-3f);
    Up(mouth);
    EXPECT_EQ(pet->characterControl->state, CharacterState::Playing);
    EXPECT_TRUE(log.Contains("Yum ...m..."));
    EXPECT_TRUE(Home()) << "the food is back on its plate at once";
    EXPECT_EQ(food->transform().localScale().x, 1);
    // 4.083 s after the drop the pet is still busy, and the 0.1 s below brings it to 4.183 s, just
    // past the end.
    Seconds(4.133 - 0.05);
    EXPECT_EQ(pet->characterControl->state, CharacterState::Playing);
    Seconds(0.1);
    EXPECT_EQ(pet->characterControl->state, CharacterState::Free);
}

TEST_F(FoodObjectTest, FoodDroppedOnTheFloorOrOnABusyPetSlidesBack) {
    game::Character* pet = AddPet({0, -6, 0});
    Frames(2);
    // The state is set by hand after the frames, so the second drop hits a pet that is there but
    // not free.
    pet->characterControl->state = CharacterState::Playing;
    const Vec2 drops[] = {{700, 600}, CanvasOfPet(pet)};
    for (Vec2 at : drops) {
        DropFoodAt(at);
        // The item must still be away right after the release. This tells the slide from the
        // instant return after a meal.
        EXPECT_FALSE(Home());
        Seconds(0.2);
        EXPECT_TRUE(Home());
    }
    EXPECT_FALSE(log.Contains("Yum ...m..."));
}

TEST_F(FoodObjectTest, AboutEightInTenFeedingsLeaveLitter) {
    game::Character* pet = AddPet({0, -6, 0});
    pet->IdleService(60);
    Frames(2);
    // A fixed seed gives the same 100 rolls on each run, so the range of 70 to 90 around the
    // expected 80 can't fail by chance.
    Random::InitState(20260101);
    Time::SetTimeScale(20);  // the same rolls in fewer frames
    int litter = 0;
    for (int i = 0; i < 100; ++i) {
        pet->characterControl->state = CharacterState::Free;
        int before = roster->countTrash;
        pet->PlayAnimWithFood();
        Frames(13);  // 4.33 s of game time
        litter += roster->countTrash - before;
        roster->countTrash = 0;  // as if picked up: the room never reaches its limit
    }
    EXPECT_GE(litter, 70);
    EXPECT_LE(litter, 90);
}

}  // namespace
