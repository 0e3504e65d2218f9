/*
 * Follows a furniture purchase through BuyUI, from the box animation to the piece standing in the
 * room. Present buys a row through the game manager and returns the dialog; the tests then advance
 * time in steps placed just before and just after each expected change. The steps add up, so
 * altering one wait shifts all the checks after it.
 */
#include <cmath>
#include <string>

#include "engine/canvas/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/economy/BuyUI.h"
#include "game/economy/EconomyFixture.h"
#include "game/world/Furniture.h"
#include "game/world/FurnitureManager.h"

using namespace eng;
using game::BuyUI;
using game::FurnitureClass;
using game::StaticClass;

namespace {

class BuyUITest : public econ_test::FurnitureRoomTest {
protected:
    // Returns null after recording a failure if the dialog is not loaded, so a caller must check
    // the result before using it.
    BuyUI* Present(const FurnitureClass& row) {
        game->BuyFurniture(row, StaticClass::ShopUI);
        auto* dialog = dynamic_cast<BuyUI*>(screens->LoadedScreen(StaticClass::BuyUI));
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    static float Scale(const GameObject* o) { return o->transform().localScale().x; }
    float CameraX() const { return camera->transform().position().x; }
};

TEST_F(BuyUITest, TheBoxOpensThenThePieceGrowsThenTheCameraFliesToItsPlaceAndTheOverlayReturns) {
    const FurnitureClass& horse = statics->furnitureData.listFurniture[1];
    int swipeChecks = 0;
    ui->AcCheckSwipe.Add([&] { ++swipeChecks; });
    BuyUI* dialog = Present(horse);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FLOAT_EQ(dialog->Panel->color.a, BuyUI::kBackdropAlpha);
    EXPECT_EQ(Scale(dialog->ItemParent), 0);
    EXPECT_EQ(Scale(dialog->glow), 0);
    EXPECT_EQ(dialog->ItemParent->transform().childCount(), 1) << "the piece's picture";
    auto* box = dialog->animbox->gameObject().GetComponent<SkeletonAnimation>();
    ASSERT_NE(box->state()->Current(0), nullptr);
    EXPECT_EQ(box->state()->Current(0)->GetAnimation().Name(), "openbox2");

    // The box is sampled at 0.95 and 1.05 seconds, on either side of the moment it vanishes and
    // the particles start. The wait of 0.55 after that reaches 1.6 seconds, when the piece and its
    // glow are fully grown.
    Seconds(0.95);
    EXPECT_EQ(Scale(&dialog->animbox->gameObject()), 1) << "the box is still opening";
    EXPECT_FALSE(dialog->particle->isPlaying());
    Seconds(0.1);
    EXPECT_EQ(Scale(&dialog->animbox->gameObject()), 0);
    EXPECT_TRUE(dialog->particle->isPlaying());
    EXPECT_TRUE(dialog->particle2->isPlaying());
    Seconds(0.55);
    EXPECT_FLOAT_EQ(Scale(dialog->ItemParent), 1);
    EXPECT_FLOAT_EQ(Scale(dialog->glow), 1);

    // Two seconds after the reveal the camera sets off for the piece's place.
    const float startX = CameraX();
    // This wait ends at about 2.9 seconds since the purchase and the next at about 3.1, so the
    // camera's start must fall between them.
    Seconds(1.3);
    EXPECT_EQ(CameraX(), startX);
    Seconds(0.2);
    EXPECT_NE(CameraX(), startX);
    EXPECT_TRUE(furniture->ListFurniture.empty()) << "the piece appears on arrival";
    EXPECT_TRUE(screens->IsScreenActive(StaticClass::BuyUI));

    // Flight time is distance over speed, so the wait adapts to where the piece stands; the extra
    // 0.1 leaves room for the arrival to be handled.
    Seconds(std::abs(horse.position.x - startX) / game::GameManager::kCameraSpeed + 0.1);
    EXPECT_NEAR(CameraX(), horse.position.x, 1e-3);
    ASSERT_EQ(furniture->ListFurniture.size(), 1u);
    EXPECT_EQ(furniture->ListFurniture[0]->gameObject().name(), horse.name);
    EXPECT_FALSE(screens->IsScreenActive(StaticClass::BuyUI));
    EXPECT_TRUE(screens->IsScreenActive(StaticClass::GamePlayUI));
    // Exactly one call is expected for the whole purchase, so a second notification would fail as
    // surely as a missing one.
    EXPECT_EQ(swipeChecks, 1);
    EXPECT_LT(dialog->Panel->color.a, 0.01f);
}

TEST_F(BuyUITest, AReopenedDialogShowsOnlyTheNewPiece) {
    auto& rows = statics->furnitureData.listFurniture;
    BuyUI* dialog = Present(rows[1]);
    FinishDialog(rows[1]);
    // The dialog pointer from the first purchase stays in use below, so the checks also rely on
    // the same screen being reused.
    Present(rows[3]);
    // A frame passes before the count because a destroyed object can linger as a child until then.
    Frames(1);
    ASSERT_EQ(dialog->ItemParent->transform().childCount(), 1);
    EXPECT_EQ(dialog->furClass.id, rows[3].id);
}

}  // namespace
