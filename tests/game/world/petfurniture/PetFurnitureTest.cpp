/*
 * Drives pets and furniture through simulated fingers and checks where each side ends up: the
 * pet's state, the piece's state, the parent the pet hangs under, the glow and the log. A test
 * places pieces and pets, then presses, drags and lifts at canvas points. Outcomes that need a
 * walk or a play are awaited with a time limit. Some tests skip the drag and start a wish, a walk
 * or the mission coroutine instead, then check what a busy, missing or unplayable piece does to
 * the pet.
 */
#include <string>

#include "PetFurnitureFixture.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "game/ui/StaticClass.h"
#include "game/world/Seat.h"

using namespace eng;
using game::Character;
using game::CharacterState;
using game::Furniture;
using game::FurnitureState;
using petfurniture_test::PetFurnitureFixture;

namespace {

class PetFurnitureTest : public PetFurnitureFixture {};

// Treats a piece without a glow object like one whose glow is off, so a false result does not
// prove that the glow exists.
bool GlowOn(Furniture* piece) { return piece->glow && piece->glow->activeSelf(); }

TEST_F(PetFurnitureTest, APetDroppedOnASeatPlaysThenGoesBackToItsLoop) {
    // The cast gives null when the placed piece is not a Seat, and the assertion then ends the
    // test before seat->second is read for the wait below.
    auto* seat = dynamic_cast<game::Seat*>(Place("fur_cushion"));
    ASSERT_NE(seat, nullptr);
    Character* pet = AddPet({0, -7});
    Down(CanvasOfPet(pet));
    ASSERT_EQ(StateOf(pet), CharacterState::Selected);
    Drag(CanvasOfPet(pet), CanvasOfPiece(seat), 10);
    ASSERT_EQ(seat->state, FurnitureState::Selected);
    Up(CanvasOfPiece(seat));

    EXPECT_EQ(seat->state, FurnitureState::Playing);
    EXPECT_EQ(StateOf(pet), CharacterState::Playing);
    EXPECT_EQ(pet->transform().parent(), &seat->ObjectParent->transform());
    EXPECT_FALSE(GlowOn(seat));
    Frames(2);
    EXPECT_TRUE(Logged("call_pet_play_Cushion"));

    // The play ends on its own: the pet is free, walks or idles again and leaves a heart.
    ASSERT_TRUE(WaitFor([&] { return StateOf(pet) == CharacterState::Free; }, seat->second + 5));
    // The wait above is limited by the seat's own second value plus 5, so a longer play set in the
    // data does not time it out. The seat must be free by the moment the pet is.
    EXPECT_EQ(seat->state, FurnitureState::Free);
    EXPECT_NE(BodyAnimation(pet), game::StaticClass::hold);
    EXPECT_EQ(ItemsShown().size(), 1u);
    // Free again, it can be taken to the seat once more.
    Frames(5);
    Down(CanvasOfPet(pet));
    EXPECT_EQ(StateOf(pet), CharacterState::Selected);
}

TEST_F(PetFurnitureTest, ACarriedPetLightsThePiecesAndHighlightsTheOneUnderIt) {
    Furniture* seat = Place("fur_cushion");
    Furniture* trampoline = Place("fur_trampoline");
    ASSERT_NE(seat, nullptr);
    ASSERT_NE(trampoline, nullptr);
    EXPECT_FALSE(GlowOn(seat));

    Character* pet = AddPet({0, -7});
    // Kept before the pet is lifted: the pet moves with the finger, so CanvasOfPet would later
    // give another point, and the drag back needs this spot of empty floor.
    Vec2 start = CanvasOfPet(pet);
    Down(start);
    EXPECT_TRUE(GlowOn(seat));
    EXPECT_TRUE(GlowOn(trampoline));

    Drag(start, CanvasOfPiece(seat), 8);
    EXPECT_EQ(seat->state, FurnitureState::Selected);
    EXPECT_EQ(trampoline->state, FurnitureState::Free);
    Seconds(0.2);
    EXPECT_GT(seat->transform().localScale().x, 1.05f) << "the piece under the pet grows";

    // Off the piece: it lets go; over empty floor the pet is set down and every glow goes.
    Drag(CanvasOfPiece(seat), start, 8);
    EXPECT_EQ(seat->state, FurnitureState::Free);
    Seconds(0.2);
    EXPECT_NEAR(seat->transform().localScale().x, 1, 1e-3);
    Up(start);
    EXPECT_NE(StateOf(pet), CharacterState::Selected);
    EXPECT_FALSE(GlowOn(seat));
    EXPECT_FALSE(GlowOn(trampoline));
    EXPECT_EQ(pet->transform().parent(), &manager->Map->transform());
    EXPECT_FALSE(Logged("call_pet_play_Cushion"));
}

TEST_F(PetFurnitureTest, AFingerOnAFreePieceHighlightsItUntilItLifts) {
    Furniture* seat = Place("fur_cushion");
    ASSERT_NE(seat, nullptr);
    Down(CanvasOfPiece(seat));
    EXPECT_EQ(seat->state, FurnitureState::Selected);
    EXPECT_TRUE(touch->isPanningEnable);
    Up(CanvasOfPiece(seat));
    EXPECT_EQ(seat->state, FurnitureState::Free);
    EXPECT_FALSE(touch->isPanningEnable);
}

TEST_F(PetFurnitureTest, APieceTakenWhileAPetIsCarriedOverItStillReleasesThePet) {
    Furniture* seat = Place("fur_cushion");
    ASSERT_NE(seat, nullptr);
    Character* pet = AddPet({0, -7});
    Down(CanvasOfPet(pet));
    Drag(CanvasOfPet(pet), CanvasOfPiece(seat), 8);
    ASSERT_EQ(seat->state, FurnitureState::Selected);
    Character* other = AddPet({seat->PosInOut[0]->transform().position()});
    // Calling Used directly gives the seat to the second pet without a finger, while the first
    // pet's finger still rests on it. The lift that follows therefore lands on a piece that is
    // already taken.
    seat->Used(&other->gameObject());
    Up(CanvasOfPiece(seat));
    EXPECT_NE(StateOf(pet), CharacterState::Selected) << "the pet is not left hanging on the finger";
    EXPECT_FALSE(GlowOn(seat));
    EXPECT_EQ(other->transform().parent(), &seat->ObjectParent->transform());
}

TEST_F(PetFurnitureTest, AfterItsPieceIsTakenTheCarryingFingerCanPickAnother) {
    Furniture* seat = Place("fur_cushion");
    Furniture* trampoline = Place("fur_trampoline");
    ASSERT_NE(seat, nullptr);
    ASSERT_NE(trampoline, nullptr);
    Character* pet = AddPet({0, -7});
    Down(CanvasOfPet(pet));
    Drag(CanvasOfPet(pet), CanvasOfPiece(seat), 8);
    ASSERT_EQ(seat->state, FurnitureState::Selected);
    Character* other = AddPet({seat->PosInOut[0]->transform().position()});
    seat->Used(&other->gameObject());

    // The finger has not lifted, so the drag starts at the seat. Losing that seat must not stop
    // the carry from selecting the next piece it reaches.
    Drag(CanvasOfPiece(seat), CanvasOfPiece(trampoline), 12);
    EXPECT_EQ(trampoline->state, FurnitureState::Selected);
    Up(CanvasOfPiece(trampoline));
    EXPECT_EQ(trampoline->state, FurnitureState::Playing);
    EXPECT_EQ(pet->transform().parent(), &trampoline->ObjectParent->transform());
    EXPECT_EQ(seat->state, FurnitureState::Playing) << "the other pet keeps its seat";
}

TEST_F(PetFurnitureTest, AFurnitureWishSendsThePetToThatPiece) {
    Furniture* seat = Place("fur_cushion");
    ASSERT_NE(seat, nullptr);
    Character* pet = AddPet({-1, -7});
    pet->CallSpeaking(true, &data->serviceData.FurnitureList[0]);
    ASSERT_NE(pet->speakingBox, nullptr);
    Frames(40);
    Down(CanvasOfPet(pet));
    EXPECT_EQ(StateOf(pet), CharacterState::Playing) << "the wish takes the touch";
    EXPECT_EQ(pet->speakingBox, nullptr);
    Up(CanvasOfPet(pet));
    Frames(2);
    EXPECT_TRUE(Logged("call_pet_play_Cushion"));

    // Arrival is read from the seat, not the pet: the pet has been Playing since the press, before
    // it reached the cushion. Its parent is checked only after that.
    ASSERT_TRUE(WaitFor([&] { return seat->state == FurnitureState::Playing; }, 10));
    EXPECT_EQ(pet->transform().parent(), &seat->ObjectParent->transform());
    EXPECT_EQ(StateOf(pet), CharacterState::Playing);
}

TEST_F(PetFurnitureTest, AWishedPieceTakenMeanwhileSendsThePetBackToItsLoop) {
    Furniture* seat = Place("fur_cushion");
    ASSERT_NE(seat, nullptr);
    Character* pet = AddPet({-1, -7});
    pet->GoToPlayingFurniture(seat);
    EXPECT_EQ(StateOf(pet), CharacterState::Playing);
    // Sets the seat to Playing with no pet on it, as if another pet had got there first while this
    // one is on its way.
    seat->ChangeState(FurnitureState::Playing);
    ASSERT_TRUE(WaitFor([&] { return StateOf(pet) == CharacterState::Free; }, 10));
    EXPECT_NE(pet->transform().parent(), &seat->ObjectParent->transform());
    EXPECT_NE(BodyAnimation(pet), game::StaticClass::walk) << "it idles on where it stopped";
}

TEST_F(PetFurnitureTest, AWishForAPieceTheRoomLacksLetsThePetBePickedUp) {
    Place("fur_cushion");
    Character* pet = AddPet({0, -7});
    pet->CallSpeaking(true, &data->serviceData.FurnitureList[1]);  // the sofa, not in the room
    Frames(40);
    // Opened just before the press, so lines logged while the piece was placed or the wish was
    // made cannot satisfy the check.
    LogCapture log;
    Down(CanvasOfPet(pet));
    EXPECT_TRUE(log.Contains("Error in Data SpeakBox"));
    EXPECT_EQ(StateOf(pet), CharacterState::Selected);
}

TEST_F(PetFurnitureTest, TheMissionRoutineSendsAFreePetButNotOneWaitingForCare) {
    data->staticGameData.timeAutoCallMission = 2;
    Furniture* seat = Place("fur_cushion");
    ASSERT_NE(seat, nullptr);
    Character* waiting = AddPet({-2, -7});
    waiting->CallSpeaking(true, &data->serviceData.ServiceList[0]);
    ASSERT_NE(waiting->speakingBox, nullptr);
    // No pet free of a care request: the routine sends nobody.
    roster->StartCoroutine(manager->AutoCallMissionCharacter());
    // Runs past the 2 set in timeAutoCallMission, so the routine has had its turn before the
    // states are read.
    Seconds(2.5);
    EXPECT_EQ(StateOf(waiting), CharacterState::Free);
    EXPECT_EQ(seat->state, FurnitureState::Free);

    // The routine started above is still running. A pet without a request gives it someone to
    // send, and the waiting pet must stay off the seat.
    Character* pet = AddPet({0, -7});
    ASSERT_TRUE(WaitFor([&] { return seat->state == FurnitureState::Playing; }, 12));
    EXPECT_EQ(pet->transform().parent(), &seat->ObjectParent->transform());
    EXPECT_NE(waiting->transform().parent(), &seat->ObjectParent->transform());
}

TEST_F(PetFurnitureTest, TheMissionRoutineSendsNoPetToDecoration) {
    data->staticGameData.timeAutoCallMission = 1;
    Furniture* plant = Place("fur_plant");
    ASSERT_NE(plant, nullptr);
    ASSERT_FALSE(plant->IsPlayable());
    Character* pet = AddPet({-2, -7});
    roster->StartCoroutine(manager->AutoCallMissionCharacter());
    const Vec3 before = pet->transform().position();
    LogCapture log;
    Seconds(3.5);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
    EXPECT_EQ(plant->state, FurnitureState::Free);
    EXPECT_EQ(StateOf(pet), CharacterState::Free);
    EXPECT_EQ(pet->transform().position(), before) << "an idling pet is not walked to the plant";
    // With position 0, rfind matches only at the start, which makes this a prefix test: "idle_a"
    // gives 0, "walk" gives npos.
    EXPECT_EQ(BodyAnimation(pet).rfind("idle", 0), 0u) << "its own loop goes on";
}

}  // namespace
