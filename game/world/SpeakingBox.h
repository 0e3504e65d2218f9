#pragma once
// The speech bubble over a pet: it pops in with the request's picture, lives
// for a time set by the kind of request and pops out. A care-service bubble
// keeps its pet standing and turns to an alert halfway through its life. A
// touch bursts it (into the care service, or just away).
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/render/Camera.h"
#include "game/data/ServiceData.h"

namespace eng {
class BoxCollider2D;
class GameObject;
class SkeletonAnimation;
class SpriteRenderer;
class TextMesh;
class TrackEntry;
}  // namespace eng

namespace game {

class Character;

class SpeakingBox : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "SpeakingBox";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr const char* kIdle = "idle";
    static constexpr const char* kAlert = "alert";
    static constexpr const char* kBurstService = "burst_1";
    static constexpr const char* kBurstOther = "burst_2";
    static constexpr float kPopSeconds = 0.5f;
    // The request's picture fits a square this wide (world units) inside the bubble.
    static constexpr float kPictureSize = 1.3f;
    // The skeleton bone the picture sits on.
    static constexpr const char* kPictureBone = "icon";
    static constexpr int kAlertSounds[] = {9, 10, 11};
    static constexpr int kServiceSound = 19;

    eng::SpriteRenderer* SpriteContent = nullptr;
    eng::TextMesh* IdServiceText = nullptr;
    Character* character = nullptr;
    ServiceClass serviceClass;
    std::string IdService;
    eng::GameObject* objectParent = nullptr;
    eng::BoxCollider2D* boxColl2D = nullptr;
    eng::SkeletonAnimation* anim = nullptr;
    eng::RoutineHandle alertRoutine;

    void CallSpeaking(Character* characterCurrent, const ServiceClass& serClass);
    void ForceDestroySpeaking(bool isService, std::function<void()> Finish);
    void PlayService();
    eng::TrackEntry* PlayAnimation(int trackIndex, const std::string& animName, bool IsLoop);

    // The bubble's box in the world as it is drawn now (it grows and shrinks
    // with its pop), and its full size.
    eng::WorldRect Box() const;
    eng::Vec2 FullSize() const;
    // Where the box's centre lies from the bubble's own position.
    eng::Vec2 BoxOffset() const;

    // Seconds a bubble of this kind of request lives.
    static float Lifetime(ServiceType type);

protected:
    // The picture follows its bone, so it bobs, shakes and grows with the bubble.
    void LateUpdate() override;

private:
    eng::Routine WaitAlert(float time);
    eng::Routine DestroySpeaking(float time);
    void CompleteSpeakBox(std::function<void()> Finish);
    // The pet lets go of this bubble (and only of this one).
    void ReleasePet();
    void StopAlert();
    void FitPicture();
    float pictureScale_ = 1;
};

}  // namespace game
