/*
 * Runs a pet's behaviour as a chain of single steps: CallActionAI picks idling, a random walk or a
 * walk back into the room, and the step's completion calls CallActionAI again. A new tween is
 * stored in CharacterTween only after KillStep, or the old one would go on moving the pet beside
 * it. Meals, care services and furniture break the chain and keep the pet Playing until it is set
 * Free and the loop resumes. Body and eyes animate on separate tracks, so a blink does not disturb
 * a walk.
 */
#include "game/world/Character.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/pathfinding/Seeker.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/AudioManager.h"
#include "game/platform/HandleFireBase.h"
#include "game/ui/StaticClass.h"
#include "game/world/CharacterControl.h"
#include "game/world/CharacterManager.h"
#include "game/world/Furniture.h"
#include "game/world/PetVoice.h"
#include "game/world/RoomBounds.h"
#include "game/world/RoomTuning.h"
#include "game/world/SpeakingBox.h"

namespace game {

namespace {
constexpr int kBodyTrack = 0;
constexpr int kEyeTrack = 1;
// A walk loop ending on a roll above this blinks.
constexpr int kBlinkRollAbove = 70;

struct IdleVariant {
    const char* animation;
    int sound;
};
constexpr IdleVariant kIdleVariants[] = {
    {StaticClass::idle1, 23}, {StaticClass::idle2, 24}, {StaticClass::idle3, 22}};
constexpr int kEatSound = 7;
}  // namespace

void Character::Reflect(eng::Reflector& r) {
    r.State("petSkinSave", petSkinSave.ToJson());
    r.Field("anim", anim);
    r.Field("characterControl", characterControl);
    r.State("path", static_cast<int>(path.points.size()));
    r.Field("pathClient", pathClient);
    r.State("CharacterTween", CharacterTween.IsActive());
    r.Field("radiusCircleRandomPos", radiusCircleRandomPos);
    r.Field("RandomPos", RandomPos);
    r.State("speakingBox", speakingBox ? &speakingBox->gameObject() : nullptr);
    r.Field("curAudioSource", curAudioSource);
}

void Character::Init() {
    CallActionAI();
    transform().SetLocalScale({1, 1, 1});
}

// The voice pitch is set even when there is no skeleton. A skinPad of "3" asks for "pad/3", and
// the slots are reset only when CombineSkins returns true.
void Character::SetupSkin(const PetSkinSave& skinPet) {
    petSkinSave = skinPet;
    if (curAudioSource) curAudioSource->pitch = PetVoicePitch(skinPet.skinName);
    if (!anim) return;
    if (anim->CombineSkins("character-base", {"pad/" + skinPet.skinPad, "skin/" + skinPet.skinName}))
        anim->skeleton()->SetSlotsToSetupPose();
}

// Clears the double speed a walk may have left before choosing the next step. A pet outside the
// room's band walks back in without a roll. With an actionIdleRate of 40, rolls 0 to 39 idle and
// higher ones walk.
void Character::CallActionAI() {
    if (anim) anim->timeScale = 1;
    OpentEyes(true);
    RoomBounds* bounds = RoomBounds::Ins();
    if (bounds && !bounds->Contains(transform().position().x)) {
        WalkBackIn(*bounds);
        return;
    }
    // Not under the overlay's buttons, where it could be neither seen nor touched.
    const bool idle = eng::Random::Range(0, 100) < RoomTuning().actionIdleRate;
    if (idle && !(bounds && bounds->UnderControls(transform().position().x)))
        IdleMoment();
    else
        WalkToRandomPoint();
}

void Character::IdleMoment() {
    KillStep();
    StartTimer(eng::Random::Range(2.0f, 3.0f), 1, [this] { CallActionAI(); });
    const IdleVariant& variant = kIdleVariants[eng::Random::Range(0, 3)];
    PlayAnimation(kBodyTrack, variant.animation, true);
    PlaySound(variant.sound);
}

// Each axis is rolled on its own, so the area is a square: from x 1 with radius 3, x falls between
// -2 and 4 before the bounds adjust it. The pet already shows its walk here, but moves only once
// OnPathComplete has a path.
void Character::WalkToRandomPoint() {
    eng::Vec3 at = transform().position();
    float x = eng::Random::Range(at.x - radiusCircleRandomPos, at.x + radiusCircleRandomPos);
    if (RoomBounds* bounds = RoomBounds::Ins()) x = bounds->ClearOfControls(bounds->Clamp(x, kTargetInset), at.x);
    float y = eng::Random::Range(at.y - radiusCircleRandomPos, at.y + radiusCircleRandomPos);
    RandomPos = {x, y, at.z};
    Flip(x);
    if (pathClient)
        pathClient->StartPath(at, RandomPos, [this](eng::Path found) { OnPathComplete(std::move(found)); });
    RollDoubleSpeed();
    eng::TrackEntry* walk = PlayAnimation(kBodyTrack, StaticClass::walk, true);
    if (!walk) return;
    // Called as each walk loop ends; rolls 71 to 99 blink, a little under one loop in three.
    // IsCurrent ignores a walk that has already been replaced on the track.
    walk->OnComplete([this](eng::TrackEntry& entry) {
        if (entry.IsCurrent() && eng::Random::Range(0, 100) > kBlinkRollAbove) BlinkEye();
    });
}

void Character::OnPathComplete(eng::Path found) {
    if (found.error) return;  // stays with its walk animation until something restarts it
    path = std::move(found);
    KillStep();
    eng::Vec3 at = transform().position();
    // The path starts where the pet stands; the tween starts there by itself.
    std::vector<eng::Vec3> points(path.points.begin() + (path.points.size() > 1 ? 1 : 0), path.points.end());
    // A path of one point keeps it, while a longer one has dropped its first. The time comes from
    // the straight distance to the end, so 6 units at speed 2 take 3 seconds however the path
    // bends.
    float seconds = eng::Vec3::Distance(at, points.back()) / Speed();
    CharacterTween =
        eng::Tweens::MovePath(transform(), std::move(points), seconds, eng::PathType::CatmullRom, 10)
            .SetEase(eng::Ease::Linear)
            .OnComplete([this] { CallActionAI(); });
}

void Character::MoveToPos(eng::GameObject* target, std::function<void()> finish) {
    if (target) WalkStraightTo(target->transform().position(), std::move(finish));
}

// A negative time, the default, means walking speed: 3 units at speed 1.5 take 2 seconds. The
// previous step is cancelled without its completion, so only this walk's finish can follow.
void Character::WalkStraightTo(eng::Vec3 to, std::function<void()> finish, float seconds) {
    RollDoubleSpeed();
    PlayAnimation(kBodyTrack, StaticClass::walk, true);
    Flip(to.x);
    KillStep();
    if (seconds < 0) seconds = eng::Vec3::Distance(transform().position(), to) / Speed();
    CharacterTween = eng::Tweens::Move(transform(), to, seconds)
                         .SetEase(eng::Ease::Linear)
                         .OnComplete([finish = std::move(finish)] {
                             if (finish) finish();
                         });
}

// With a band from -5 to 5 and the pet at -8, edge is -5 and the target -4; the outer Clamp
// matters when the band is narrower than the step. Those 4 units at speed 0.5 would take 8
// seconds, so the cap cuts them to 4. On arrival CallActionAI sets the animation speed back to 1.
void Character::WalkBackIn(const RoomBounds& bounds) {
    eng::Vec3 at = transform().position();
    const float edge = bounds.Clamp(at.x);
    RandomPos = {bounds.Clamp(edge + (edge > at.x ? kBackInStep : -kBackInStep)), at.y, at.z};
    const float seconds = std::min(kBackInSeconds, eng::Vec3::Distance(at, RandomPos) / Speed());
    WalkStraightTo(RandomPos, [this] { CallActionAI(); }, seconds);
    if (anim) anim->timeScale = 2;  // hurrying
}

void Character::PlayAnimWithFood() {
    eng::Log::Info("Yum ...m...");
    if (characterControl) characterControl->ChangeState(CharacterState::Playing);
    // A walk may have left the animation at double speed, but the meal lasts a fixed kEatSeconds.
    if (anim) anim->timeScale = 1;
    PlaySound(kEatSound);
    PlayAnimation(kBodyTrack, StaticClass::eat, false);
    KillStep();
    StartTimer(kEatSeconds, 1, [this] {
        if (characterControl) characterControl->state = CharacterState::Free;
        CallActionAI();
        if (eng::Random::Range(0, 100) < RoomTuning().trashRate)
            if (CharacterManager* roster = CharacterManager::Ins()) roster->CreateTrash(&gameObject(), true);
    });
    if (HandleFireBase* analytics = HandleFireBase::Instance()) analytics->LogEventWithString("eat_popcorn");
}

void Character::CallSpeaking(bool hasRequest, const ServiceClass* serClass) {
    if (speakingBox) return;
    CloseSpeaking();
    if (CharacterManager* roster = CharacterManager::Ins())
        speakingBox = roster->CreateSpeakingBox(this, hasRequest, serClass);
}

void Character::CloseSpeaking() {
    if (!speakingBox) return;
    SpeakingBox* box = speakingBox;
    // Cleared before the box is destroyed, so a call back into CloseSpeaking finds nothing left to
    // close.
    speakingBox = nullptr;
    box->ForceDestroySpeaking(false, {});
}

eng::TrackEntry* Character::PlayAnimation(int trackIndex, const std::string& animName, bool IsLoop) {
    return anim ? anim->SetAnimation(trackIndex, animName, IsLoop) : nullptr;
}

// Smooth plays the clip once and then its loop; otherwise the loop starts at once. IsCurrent keeps
// a late completion from overwriting a newer eye animation.
void Character::OpentEyes(bool isSmooth) {
    if (!isSmooth) {
        PlayAnimation(kEyeTrack, StaticClass::eyeopening, true);
        return;
    }
    if (eng::TrackEntry* opening = PlayAnimation(kEyeTrack, StaticClass::openteyes, false))
        opening->OnComplete([this](eng::TrackEntry& entry) {
            if (entry.IsCurrent()) PlayAnimation(kEyeTrack, StaticClass::eyeopening, true);
        });
}

void Character::CloseEyes(bool isSmooth) {
    if (!isSmooth) {
        PlayAnimation(kEyeTrack, StaticClass::eyeclosing, true);
        return;
    }
    if (eng::TrackEntry* closing = PlayAnimation(kEyeTrack, StaticClass::closeeyes, false))
        closing->OnComplete([this](eng::TrackEntry& entry) {
            if (entry.IsCurrent()) PlayAnimation(kEyeTrack, StaticClass::eyeclosing, true);
        });
}

void Character::BlinkEye() {
    PlayAnimation(kEyeTrack, StaticClass::openteyes, false);
}

// Mirrors the animation object, not the pet's own transform. A target at exactly the pet's x turns
// it left.
void Character::Flip(float posX) {
    if (!characterControl || !characterControl->animObject) return;
    float side = posX > transform().position().x ? 1.0f : -1.0f;
    characterControl->animObject->transform().SetLocalScale({side, 1, 1});
}

void Character::IdleService(float time) {
    KillStep();
    StartTimer(time, 1, [this] { CallActionAI(); });
    PlayAnimation(kBodyTrack, StaticClass::idle, true);
}

// This timer has no completion, so it never resumes the loop itself; EndIdlePlayingService
// replaces it with one that does.
void Character::IdlePlayingService() {
    if (CharacterManager* roster = CharacterManager::Ins()) roster->characterPlayingService = this;
    KillStep();
    StartTimer(1, -1, {});
    if (characterControl) characterControl->state = CharacterState::Playing;
    PlayAnimation(kBodyTrack, StaticClass::idle, true);
}

// The pet is Free at once but waits kBackFromServiceSeconds before its loop resumes, so a finger
// can already pick it up meanwhile.
void Character::EndIdlePlayingService() {
    if (characterControl) characterControl->state = CharacterState::Free;
    KillStep();
    StartTimer(kBackFromServiceSeconds, 1, [this] { CallActionAI(); });
    PlayAnimation(kBodyTrack, StaticClass::idle1, false);
}

// ChangeState comes first: it stops the current step and closes the bubble before the walk begins.
// Doubling timeScale hurries the animation, not the walk.
void Character::GoToPlayingFurniture(Furniture* fur) {
    if (!fur) return;
    if (characterControl) characterControl->ChangeState(CharacterState::Playing);
    if (anim) anim->timeScale = 2;
    if (HandleFireBase* analytics = HandleFireBase::Instance())
        analytics->LogEventWithString("call_pet_play_" + fur->gameObject().name());
    WalkToFurniture(fur);
}

// Whether the piece can take the pet is decided on arrival, because another pet may take it or it
// may disappear during the walk.
void Character::WalkToFurniture(Furniture* fur) {
    auto backToLoop = [this] {
        if (characterControl) characterControl->state = CharacterState::Free;
        CallActionAI();
    };
    if (!fur || fur->PosInOut.empty()) {
        eng::Log::Error("A pet was sent to furniture without an entry point");
        backToLoop();
        return;
    }
    RoomBounds* bounds = RoomBounds::Ins();
    eng::GameObject* entry =
        bounds ? bounds->PickInside(fur->PosInOut)
               : fur->PosInOut[size_t(eng::Random::Range(0, static_cast<int>(fur->PosInOut.size())))];
    // Tells on arrival whether the piece still exists; fur is read only after that check passes.
    eng::Handle furHandle = fur->handle();
    MoveToPos(entry, [this, fur, furHandle, backToLoop] {
        if (anim) anim->timeScale = 1;
        // Decoration has no play and would hold the pet for good.
        if (eng::IsAlive(furHandle) && fur->IsPlayable() && fur->state == FurnitureState::Free)
            fur->Used(&gameObject());
        else
            backToLoop();
    });
}

void Character::PlaySound(int index) {
    if (AudioManager* audio = AudioManager::Ins()) audio->PlaySFXWithAudioSource(curAudioSource, index);
}

void Character::KillStep() {
    CharacterTween.Kill();
    if (pathClient) pathClient->Cancel();
}

// Overwrites CharacterTween without killing the tween it held, so callers run KillStep first. An
// empty done makes a wait that triggers nothing.
void Character::StartTimer(float seconds, int loops, std::function<void()> done) {
    CharacterTween = eng::Tweens::Move(transform(), transform().position(), seconds).SetLoops(loops);
    if (done) CharacterTween.OnComplete(std::move(done));
}

void Character::RollDoubleSpeed() {
    if (anim && eng::Random::Range(0, 100) <= RoomTuning().rateX2TimeScaleAnim) anim->timeScale = 2;
}

float Character::Speed() const {
    return RoomTuning().velocityPet;
}

}  // namespace game
