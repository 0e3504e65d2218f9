#pragma once
// One pet in the room: its look, its animation tracks (0 body, 1 eyes) and a
// small behaviour loop of idling and walking. Every step of the loop is one
// tween in CharacterTween (a timer is a move to where the pet already is), so
// killing that handle cancels the step without its completion; whoever
// interrupts the loop restarts it with CallActionAI.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/pathfinding/Path.h"
#include "engine/tween/TweenHandle.h"
#include "game/data/PetSkinSave.h"

namespace eng {
class AudioSource;
class GameObject;
class Seeker;
class SkeletonAnimation;
class TrackEntry;
}  // namespace eng

namespace game {

class CharacterControl;
class Furniture;
class RoomBounds;
class SpeakingBox;
struct ServiceClass;

class Character : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "Character";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    // Length of the fed pet's meal, seconds.
    static constexpr float kEatSeconds = 4.133f;
    // How long a pet back from a care service waves before its loop resumes.
    static constexpr float kBackFromServiceSeconds = 2.6f;
    // A pet outside the room's band hurries this far past its edge, back in,
    // taking at most kBackInSeconds however far out it was.
    static constexpr float kBackInStep = 1.0f;
    static constexpr float kBackInSeconds = 4.0f;
    // Walk targets keep a grid cell clear of the band's edges: a path's curve
    // through cell centres must not swing out of it.
    static constexpr float kTargetInset = 0.5f;

    PetSkinSave petSkinSave;
    eng::SkeletonAnimation* anim = nullptr;
    CharacterControl* characterControl = nullptr;
    eng::Path path;
    eng::Seeker* pathClient = nullptr;
    eng::TweenHandle CharacterTween;
    float radiusCircleRandomPos = 3;
    eng::Vec3 RandomPos;
    SpeakingBox* speakingBox = nullptr;
    eng::AudioSource* curAudioSource = nullptr;

    // Starts the loop and shows the pet.
    void Init();
    void SetupSkin(const PetSkinSave& skinPet);
    void CallActionAI();
    // Straight to target's position at walking speed, then finish.
    void MoveToPos(eng::GameObject* target, std::function<void()> finish);
    void PlayAnimWithFood();
    void CallSpeaking(bool hasRequest, const ServiceClass* serClass);
    void CloseSpeaking();
    eng::TrackEntry* PlayAnimation(int trackIndex, const std::string& animName, bool IsLoop);
    void OpentEyes(bool isSmooth);
    void CloseEyes(bool isSmooth);
    void BlinkEye();
    void Flip(float posX);
    void IdleService(float time);
    void IdlePlayingService();
    void EndIdlePlayingService();
    // The pet's furniture wish was accepted: busy, it hurries to one of the
    // piece's entry points and plays there, or goes back to its loop when
    // another pet took the piece meanwhile.
    void GoToPlayingFurniture(Furniture* fur);
    // Walks to one of the piece's entry points; there the piece takes the
    // pet if it is still free, else the pet goes back to its loop.
    void WalkToFurniture(Furniture* fur);

    // Stops the current step: kills CharacterTween and drops a path still
    // being looked for, so a late answer cannot walk a pet that is held,
    // busy or waiting under its bubble.
    void KillStep();
    // One of the sound list's effects on the pet's own source (heard only
    // while the room's overlay is open).
    void PlaySound(int index);

private:
    void IdleMoment();
    void WalkToRandomPoint();
    void OnPathComplete(eng::Path found);
    // Straight there at walking speed, or in the given seconds (no path: the
    // start may lie past a wall).
    void WalkStraightTo(eng::Vec3 to, std::function<void()> finish, float seconds = -1);
    void WalkBackIn(const RoomBounds& bounds);
    // A step that only waits: a tween to the pet's own position.
    void StartTimer(float seconds, int loops, std::function<void()> done);
    void RollDoubleSpeed();
    float Speed() const;
};

}  // namespace game
