/*
 * Holds what the furniture kinds share: the pop-in, the select scaling and the frame of a play. A
 * play starts with the base Used, then BeginPlay checks and seats the pet, the kind adds its own
 * motion, InsertJumpOff appends the way down and Run hands the end to EndPlay. The state field
 * follows along, Playing from Used until EndPlay or a refusal in BeginPlay sets it back to Free.
 */
#include "game/world/Furniture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/app/GameManager.h"
#include "game/ui/StaticClass.h"
#include "game/world/Character.h"
#include "game/world/CharacterControl.h"
#include "game/world/RoomBounds.h"

namespace game {
namespace {

constexpr float kJumpOffHeight = 2.5f;
constexpr float kJumpSeconds = 1;

}  // namespace

void Furniture::Reflect(eng::Reflector& r) {
    r.Field("Id", Id);
    r.Enum("state", state, kFurnitureStateNames);
    r.Field("PosInOut", PosInOut);
    r.Field("ObjectParent", ObjectParent);
    r.Field("glow", glow);
}

void Furniture::ScaleTo(float scale, float seconds, eng::Ease ease) {
    // Selecting and unselecting can follow each other faster than a tween lasts, so the old one is
    // stopped first or both would pull at the same scale.
    eng::Tweens::KillTweensOf(&transform());
    eng::Tweens::Scale(transform(), scale, seconds).SetEase(ease);
}

// Must come before Init: the scale of 0 set here is where Init's pop-in starts from.
void Furniture::Create(const std::string& id) {
    transform().SetLocalScale({0, 0, 0});
    Id = id;
}

void Furniture::Init() {
    state = FurnitureState::Free;
    eng::Tweens::KillTweensOf(&transform());
    // The map is told to expand only once the piece has reached full size, not when the pop-in
    // starts.
    eng::Tweens::Scale(transform(), 1.0f, kPopSeconds).SetEase(eng::Ease::OutBack).OnComplete([] {
        if (GameManager* game = GameManager::Ins()) game->MapExpansion();
    });
    if (glow) glow->SetActive(false);
}

void Furniture::Selected() {
    state = FurnitureState::Selected;
    ScaleTo(kSelectScale, kSelectSeconds, eng::Ease::Linear);
}

void Furniture::UnSelected() {
    state = FurnitureState::Free;
    ScaleTo(1, kSelectSeconds, eng::Ease::Linear);
}

void Furniture::Used(eng::GameObject* pet) {
    state = FurnitureState::Playing;
    if (Character* character = pet ? pet->GetComponent<Character>() : nullptr)
        if (ObjectParent) character->Flip(ObjectParent->transform().position().x);
    ScaleTo(1, kSelectSeconds, eng::Ease::Linear);
    if (glow) glow->SetActive(false);
}

void Furniture::ChangeState(FurnitureState s) {
    // A value outside 0 to 2, such as a cast 5, is ignored and the current state stays.
    int v = static_cast<int>(s);
    if (v >= 0 && v <= 2) state = s;
}

// ObjectParent is not checked here, so this may be called only once BeginPlay has accepted the
// pet.
eng::Vec3 Furniture::SeatPosition() const { return ObjectParent->transform().position(); }

std::optional<Furniture::Play> Furniture::BeginPlay(eng::GameObject* petObject) {
    Character* pet = petObject ? petObject->GetComponent<Character>() : nullptr;
    // The first failed test names the problem, and the order matters: the control is read only
    // after the pet is known to exist.
    const char* problem = !pet                        ? "was given an object that is no pet"
                          : !pet->characterControl    ? "was given a pet without its CharacterControl"
                          : !ObjectParent             ? "has no ObjectParent for the pet to sit on"
                          : PosInOut.empty()          ? "has no entry or exit point (PosInOut)"
                                                      : nullptr;
    if (problem) {
        eng::Log::Error("Furniture " + gameObject().name() + " (" + Id + ") " + problem + "; it cannot take a pet");
        // The base Used has already marked the piece as Playing, so a refusal has to release it or
        // it would stay taken.
        state = FurnitureState::Free;
        if (pet && pet->characterControl) GiveBack(*pet);
        return std::nullopt;
    }
    pet->transform().SetParent(&ObjectParent->transform());
    pet->characterControl->ChangeState(CharacterState::Playing);
    pet->PlayAnimation(0, StaticClass::hold, true);
    pet->PlayAnimation(1, StaticClass::eyeopening, true);
    // The pet leaves on the floor the player can reach.
    RoomBounds* bounds = RoomBounds::Ins();
    // Without room bounds an exit is drawn at random; the test above has ruled out an empty
    // PosInOut.
    eng::GameObject* exit =
        bounds ? bounds->PickInside(PosInOut) : PosInOut[eng::Random::Range(0, static_cast<int>(PosInOut.size()))];
    return Play{pet, &exit->transform()};
}

void Furniture::GiveBack(Character& pet) {
    // A drop makes the pet busy right after handing it over, so its loop
    // restarts once the handing over is done.
    eng::Handle petHandle = pet.handle();
    Invoke("GiveBack", 0, [&pet, petHandle] {
        // The pet may be destroyed before this runs, so the handle is tested before the reference
        // is touched. A pet that is no longer Playing has been taken over elsewhere and is left
        // alone.
        if (!eng::IsAlive(petHandle) || pet.characterControl->state != CharacterState::Playing) return;
        pet.characterControl->ChangeState(CharacterState::Free);
        pet.CallActionAI();
    });
}

// Jump and growth share the same start and length: with at = 2 both run from second 2 to second 3,
// so the pet lands at full size.
void Furniture::InsertJumpOff(eng::SequenceHandle& seq, float at, const Play& play) {
    Character* pet = play.pet;
    eng::Transform* exit = play.exit;
    eng::Transform& t = pet->transform();
    seq.Insert(at, eng::Tweens::Jump(t, exit->position(), kJumpOffHeight, 1, kJumpSeconds)
                       .SetEase(eng::Ease::Linear)
                       .OnStart([pet, exit] {
                           // The order changes when the jump starts, not when the sequence is
                           // built, so the pet stays between the piece's parts while it plays.
                           SetPetSortingOrder(*pet, 0);
                           pet->Flip(exit->position().x);
                           pet->PlayAnimation(0, StaticClass::hold, true);
                           pet->PlayAnimation(1, StaticClass::eyeopening, true);
                       }));
    seq.Insert(at, eng::Tweens::Scale(t, 1.0f, kJumpSeconds).SetEase(eng::Ease::Linear));
}

void Furniture::Run(eng::SequenceHandle& seq, const Play& play) {
    Character* pet = play.pet;
    eng::Handle petHandle = pet->handle();
    seq.SetLink(handle()).OnComplete([this, pet, petHandle] {
        if (eng::IsAlive(petHandle)) EndPlay(*pet);
    });
}

void Furniture::EndPlay(Character& pet) {
    GameManager* game = GameManager::Ins();
    // The pet leaves the seat for the room before its control is told the play is over. The piece
    // turns Free last, so it still counts as taken during that call.
    pet.transform().SetParent(game && game->Map ? &game->Map->transform() : nullptr);
    if (pet.characterControl) pet.characterControl->CompletePlayingFurniture();
    state = FurnitureState::Free;
}

void Furniture::SetPetSortingOrder(Character& pet, int order) {
    auto* body = pet.anim ? pet.anim->gameObject().GetComponent<eng::SkeletonRenderer>() : nullptr;
    if (!body) return;
    // The pet's other pictures (its shadow) move with its body, so they keep their place behind it.
    const int shift = order - body->sortingOrder;
    // One shift for all pictures keeps their distances: with the body at -10, a shadow at -11 and
    // order 0, the shift is 10 and they end at 0 and -1.
    for (eng::WorldDrawable* d : pet.gameObject().GetComponentsInChildren<eng::WorldDrawable>(true))
        d->sortingOrder += shift;
}

}  // namespace game
