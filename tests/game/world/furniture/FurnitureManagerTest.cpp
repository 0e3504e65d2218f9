/*
 * Checks how the manager puts furniture into the room: which owned pieces it loads, where they
 * stand, and what the room does in answer. Placing a piece goes through CreateFurniture, after
 * which it grows to full size, the edge markers move to enclose it and the walkable grid is
 * updated. Tests change the catalogue through Row before they place a piece, because the position
 * and the template are taken from there. Ownership is read back from the stored progress, and
 * errors from the log.
 */
#include <string>
#include <vector>

#include "FurnitureFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "game/world/Decor.h"
#include "game/world/Seat.h"

using namespace eng;
using furniture_test::FurnitureFixture;
using game::Furniture;
using game::FurnitureState;

namespace {

class FurnitureManagerTest : public FurnitureFixture {
protected:
    // Keeps the order of the list, so comparing ids also checks the order in which pieces were
    // placed.
    std::vector<std::string> Ids(const std::vector<Furniture*>& list) const {
        std::vector<std::string> ids;
        for (Furniture* f : list) ids.push_back(f->Id);
        return ids;
    }
    // Looks the point up in the grid as it is now, so the answer changes once a placed piece has
    // blocked its cells.
    bool Walkable(Vec2 p) const {
        return game->pathfinder->graph().IsWalkable(game->pathfinder->graph().CellAt(p));
    }
};

}  // namespace

TEST_F(FurnitureManagerTest, LoadPlacesEveryPieceStoredAsOwnedInCatalogueOrder) {
    // Stored with the lamp first, while the lists below begin with the cushion: the order has to
    // come from the catalogue and not from the saves.
    progress->SaveDataPrefs("fur_lamp", 1);
    progress->SaveDataPrefs("fur_cushion", 1);
    progress->SaveDataPrefs("fur_trampoline", 1);
    progress->SaveDataPrefs("fur_sofa", 2);  // only 1 means owned
    furniture->LoadFurniture();

    EXPECT_EQ(Ids(furniture->ListFurniture), (std::vector<std::string>{"fur_cushion", "fur_trampoline", "fur_lamp"}));
    EXPECT_EQ(Ids(furniture->ListFurniturePublic), (std::vector<std::string>{"fur_cushion", "fur_trampoline"}));
    EXPECT_EQ(Ids(furniture->ListFurniturePrivate), (std::vector<std::string>{"fur_lamp"}));

    Furniture* cushion = furniture->ListFurniture[0];
    EXPECT_EQ(cushion->gameObject().name(), "Cushion");
    EXPECT_EQ(cushion->transform().parent(), &game->Map->transform());
    EXPECT_EQ(cushion->transform().position(), Row("fur_cushion").position);
    EXPECT_NE(dynamic_cast<game::Seat*>(cushion), nullptr);
    EXPECT_NE(dynamic_cast<game::Decor*>(furniture->ListFurniture[2]), nullptr);

    // Pops in from nothing over 0.2 s, then the room widens around it.
    EXPECT_FLOAT_EQ(cushion->transform().localScale().x, 0);
    // The checks fall at 0.1 s and 0.22 s, in the middle of the growth and just after its end. The
    // markers are read only then, since they move when the piece is fully there.
    Seconds(0.1);
    EXPECT_GT(cushion->transform().localScale().x, 0.5f);
    Seconds(0.12);
    EXPECT_FLOAT_EQ(cushion->transform().localScale().x, 1);
    // Each marker stands 7 units outside the outermost piece on its side: the cushion on the left,
    // the lamp on the right.
    EXPECT_FLOAT_EQ(game->LimitLeft->transform().position().x, Row("fur_cushion").position.x - 7);
    EXPECT_FLOAT_EQ(game->LimitRight->transform().position().x, Row("fur_lamp").position.x + 7);
    EXPECT_EQ(cushion->state, FurnitureState::Free);
    EXPECT_FALSE(cushion->glow->activeSelf());
}

TEST_F(FurnitureManagerTest, ABoughtPieceIsStoredAndTheMarkersEncloseItAndTheCamera) {
    Row("fur_sofa").position = {20, -5.2f, 0};
    Furniture* sofa = Place("fur_sofa");
    ASSERT_NE(sofa, nullptr);
    EXPECT_EQ(progress->LoadDataPrefs("fur_sofa"), 1);
    // No piece stands on the left, so the camera at x 0 sets that marker: 0 - 7 = -7. The sofa
    // sets the other one: 20 + 7 = 27. The z of -10 is the camera's own.
    EXPECT_FLOAT_EQ(game->LimitLeft->transform().position().x, -7);
    EXPECT_FLOAT_EQ(game->LimitRight->transform().position().x, 27);
    EXPECT_FLOAT_EQ(game->LimitRight->transform().position().z, -10);
}

TEST_F(FurnitureManagerTest, PiecesOnTheFloorBlockTheGridAndTheirEntryPointsStayWalkable) {
    const Vec3 at = Row("fur_trampoline").position;
    // Makes sure the spot was open before, so that the block found below is the trampoline's
    // doing.
    ASSERT_TRUE(Walkable({at.x, at.y - 0.4f}));
    Furniture* trampoline = Place("fur_trampoline");
    Place("fur_painting");
    ASSERT_NE(trampoline, nullptr);
    EXPECT_FALSE(Walkable({at.x, at.y - 0.4f})) << "pets walk around the trampoline's feet";
    // Pets step on and off at these points. If the piece blocked them too, no path could reach it.
    for (GameObject* point : trampoline->PosInOut) {
        Vec3 p = point->transform().position();
        EXPECT_TRUE(Walkable({p.x, p.y})) << point->name();
        EXPECT_NEAR(p.y, at.y - 1, 0.01f) << "on the floor in front of the piece";
    }
    const Vec3 painting = Row("fur_painting").position;
    EXPECT_TRUE(Walkable({painting.x, painting.y - 0.4f})) << "a painting hangs on the wall";
}

TEST_F(FurnitureManagerTest, TheGridGrowsToReachTheMarkers) {
    Row("fur_bookshelf").position = {30, -5.2f, 0};
    Place("fur_bookshelf");
    // The shelf at 30 puts the right marker at 37, so 36.9 must lie within the grid. The left
    // marker comes no further out than -7, yet the ground near -20 has to remain.
    const GridGraph& g = game->pathfinder->graph();
    EXPECT_TRUE(g.Contains(Vec2{36.9f, -7}));
    EXPECT_TRUE(g.Contains(Vec2{-19.9f, -7})) << "the grid never shrinks";
}

TEST_F(FurnitureManagerTest, GlowsLightWhileAPetIsCarriedAndDecorHasNone) {
    Furniture* cushion = Place("fur_cushion");
    Furniture* plant = Place("fur_plant");
    ASSERT_TRUE(cushion && plant);
    // Decor has no glow object at all, so the two calls below must cope with a null glow.
    EXPECT_EQ(plant->glow, nullptr);
    furniture->SuggestAllFurniture();
    EXPECT_TRUE(cushion->glow->activeSelf());
    furniture->UnSuggestAllFurniture();
    EXPECT_FALSE(cushion->glow->activeSelf());
}

TEST_F(FurnitureManagerTest, AFingerCarryingAPetGrowsTheHighlightedPiece) {
    Furniture* horse = Place("fur_rocking_horse");
    ASSERT_NE(horse, nullptr);
    horse->Selected();
    EXPECT_EQ(horse->state, FurnitureState::Selected);
    Seconds(0.12);
    // Growing and shrinking both take less than 0.12 s. The state changes at once, before the size
    // does.
    EXPECT_FLOAT_EQ(horse->transform().localScale().x, 1.1f);
    horse->UnSelected();
    EXPECT_EQ(horse->state, FurnitureState::Free);
    Seconds(0.12);
    EXPECT_FLOAT_EQ(horse->transform().localScale().y, 1);

    horse->ChangeState(FurnitureState::Playing);
    // 7 matches no state the piece knows; it must keep the one it has instead of storing the
    // number.
    horse->ChangeState(static_cast<FurnitureState>(7));
    EXPECT_EQ(horse->state, FurnitureState::Playing) << "an unknown state is ignored";
}

TEST_F(FurnitureManagerTest, OnlyFreePublicPiecesAreOfferedToPets) {
    EXPECT_EQ(furniture->GetFurnitureFreeing(), nullptr);
    Furniture* sofa = Place("fur_sofa");
    Place("fur_lamp");
    // Asked ten times so that the lamp, a private piece, would have a chance to turn up if it were
    // among the choices.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(furniture->GetFurnitureFreeing(), sofa);
    sofa->ChangeState(FurnitureState::Playing);
    EXPECT_EQ(furniture->GetFurnitureFreeing(), nullptr);
}

TEST_F(FurnitureManagerTest, ATemplateWithoutFurnitureIsReportedAndNothingIsPlaced) {
    // Points the lamp's row at a prefab that exists but is no piece of furniture, so the failure
    // comes after the prefab has been found.
    Row("fur_lamp").objectTemplate.name = "world/PetBox";
    furniture->CreateFurniture("fur_lamp");
    Frames(2);
    EXPECT_TRUE(furniture->ListFurniture.empty());
    EXPECT_EQ(game->Map->transform().Find("Lamp"), nullptr);
    bool reported = false;
    // Level, id and reason must all be in the same entry, so that the message tells which row is
    // at fault.
    for (auto& e : log.entries())
        reported |= e.level == LogLevel::Error && e.text.find("fur_lamp") != std::string::npos &&
                    e.text.find("no Furniture component") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(FurnitureManagerTest, ABoughtPieceAppearsWhenTheCameraHasFlownToIt) {
    const game::FurnitureClass& sofa = Row("fur_sofa");
    bool finished = false;
    game->IntroFurniture(sofa, [&] { finished = true; });
    // The camera starts at x 0 and flies 6 units a second, so it arrives after x / 6 seconds. The
    // checks stand 0.05 s before and 0.05 s after that: the piece is neither placed nor stored as
    // owned until the camera is there.
    Seconds(sofa.position.x / 6 - 0.05);
    EXPECT_TRUE(furniture->ListFurniture.empty());
    EXPECT_EQ(progress->LoadDataPrefs("fur_sofa"), 0);
    Seconds(0.1);
    ASSERT_EQ(Ids(furniture->ListFurniture), (std::vector<std::string>{"fur_sofa"}));
    EXPECT_TRUE(finished);
    EXPECT_EQ(progress->LoadDataPrefs("fur_sofa"), 1);
    // The marker waits for the piece to finish growing, as with any placed piece.
    Seconds(0.25);
    EXPECT_FLOAT_EQ(game->LimitRight->transform().position().x, sofa.position.x + 7);
}
