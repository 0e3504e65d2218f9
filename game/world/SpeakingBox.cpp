/*
 * Runs a speech bubble from pop-in to removal. CallSpeaking fills it with a request, hangs it on
 * the pet and starts a timed routine that shrinks it away; a service request also starts a second
 * routine that turns it to the alert halfway through. A touch goes through ForceDestroySpeaking
 * instead, which plays a burst and runs the caller's callback when the burst completes. Both
 * endings switch off the collider, make the pet let go of the bubble and stop the alert.
 * LateUpdate keeps the picture on its skeleton bone.
 */
#include "game/world/SpeakingBox.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/TransformTweens.h"
#include "game/services/ServiceEntry.h"
#include "game/ui/TransitionGUI.h"
#include "game/world/Character.h"
#include "game/world/RoomTuning.h"

namespace game {

void SpeakingBox::Reflect(eng::Reflector& r) {
    r.Field("SpriteContent", SpriteContent);
    r.Field("IdServiceText", IdServiceText);
    r.State("character", character ? &character->gameObject() : nullptr);
    r.State("serviceClass", serviceClass.id);
    r.State("IdService", IdService);
    r.Field("objectParent", objectParent);
    r.Field("boxColl2D", boxColl2D);
    r.Field("anim", anim);
    r.State("alertRoutine", eng::RoutineScheduler::IsRunning(alertRoutine));
    // The box is worked out from the transform and the current pop scale, so it is only reported,
    // with nothing to read back.
    if (!r.IsReading()) {
        eng::WorldRect b = Box();
        r.State("boxLeft", b.xMin);
        r.State("boxBottom", b.yMin);
        r.State("boxRight", b.xMax);
        r.State("boxTop", b.yMax);
    }
}

// Without a collider the bubble still has a box, 2.4 by 2.3 units and centred on its own position.
eng::Vec2 SpeakingBox::FullSize() const { return boxColl2D ? boxColl2D->size : eng::Vec2{2.4f, 2.3f}; }
eng::Vec2 SpeakingBox::BoxOffset() const { return boxColl2D ? boxColl2D->offset : eng::Vec2{0, 0}; }

eng::WorldRect SpeakingBox::Box() const {
    const float pop = objectParent ? objectParent->transform().localScale().x : 1;
    const eng::Vec3 at = transform().position();
    const eng::Vec2 centre = eng::Vec2{at.x, at.y} + BoxOffset() * pop;
    const eng::Vec2 half = FullSize() * (0.5f * pop);
    return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
}

float SpeakingBox::Lifetime(ServiceType type) {
    const StaticGameData& tuning = RoomTuning();
    switch (type) {
        case ServiceType::emoji:
            return tuning.timeSpeakBoxEmoji;
        case ServiceType::furniture:
            return tuning.timeSpeakBoxFurniture;
        case ServiceType::service:
            break;
    }
    // The service case breaks out to here, so a value outside the three cases also gets the
    // service time.
    return tuning.timeSpeakBoxService;
}

void SpeakingBox::CallSpeaking(Character* characterCurrent, const ServiceClass& serClass) {
    // The scale starts at zero before the object becomes active, so the pop-in below grows from
    // nothing instead of from an earlier size.
    if (objectParent) objectParent->transform().SetLocalScale({0, 0, 0});
    PlayAnimation(0, kIdle, false);

    character = characterCurrent;
    serviceClass = serClass;
    if (SpriteContent) {
        SpriteContent->gameObject().SetActive(true);
        SpriteContent->sprite.Set(serClass.spr.name);
        FitPicture();
    }
    IdService = serClass.id;
    if (IdServiceText) IdServiceText->text = serClass.id;

    if (character) {
        transform().SetParent(&character->transform(), false);
        transform().SetLocalPosition({0, 0, 0});
        transform().SetLocalScale({1, 1, 1});
    }
    gameObject().SetActive(true);
    if (boxColl2D) boxColl2D->SetEnabled(true);

    float lifetime = Lifetime(serClass.serviceType);
    if (serClass.serviceType == ServiceType::service) {
        // With a lifetime of 10 seconds the alert comes after 5. The handle is kept so that either
        // ending can stop it.
        alertRoutine = StartCoroutine(WaitAlert(lifetime * 0.5f));
        if (character) character->IdleService(lifetime);
    }

    if (objectParent) {
        // A scale tween still running on this object would fight the new one over the same value.
        eng::Tweens::KillTweensOf(objectParent->handle());
        eng::Tweens::Scale(objectParent->transform(), eng::Vec3{1, 1, 1}, kPopSeconds)
            .SetEase(eng::Ease::OutBack);
    }
    StartCoroutine(DestroySpeaking(lifetime));
}

eng::Routine SpeakingBox::WaitAlert(float time) {
    co_await eng::WaitForSeconds(time);
    // kAlertSounds has three entries, so the index must stay within 0 to 2.
    if (character) character->PlaySound(kAlertSounds[eng::Random::Range(0, 3)]);
    PlayAnimation(0, kAlert, true);
}

eng::Routine SpeakingBox::DestroySpeaking(float time) {
    co_await eng::WaitForSeconds(time);
    // The collider goes off before the shrinking starts, so the bubble takes no touch during its
    // last half second.
    if (boxColl2D) boxColl2D->SetEnabled(false);
    if (objectParent) {
        eng::Tweens::KillTweensOf(objectParent->handle());
        eng::Tweens::Scale(objectParent->transform(), eng::Vec3{0, 0, 0}, kPopSeconds)
            .SetEase(eng::Ease::InBack)
            .OnComplete([this] { gameObject().SetActive(false); });
    } else {
        gameObject().SetActive(false);
    }
    // This does not wait for the shrink: the pet is free of the bubble as soon as its time is up,
    // while the object stays active until the tween completes.
    ReleasePet();
    StopAlert();
}

// Ends the bubble early. Finish runs once the burst completes while it is still the track's
// current entry, or at once when no burst could be played.
void SpeakingBox::ForceDestroySpeaking(bool isService, std::function<void()> Finish) {
    if (boxColl2D) boxColl2D->SetEnabled(false);
    if (SpriteContent) SpriteContent->gameObject().SetActive(false);
    if (isService)
        if (TransitionGUI* shield = TransitionGUI::Ins()) shield->HideScreen();
    eng::TrackEntry* burst = PlayAnimation(0, isService ? kBurstService : kBurstOther, false);
    if (burst)
        burst->OnComplete([this, Finish](eng::TrackEntry& entry) {
            if (entry.IsCurrent()) CompleteSpeakBox(Finish);
        });
    ReleasePet();
    // The alert uses track 0 as well. Left running, it could replace the burst there, and the
    // IsCurrent test would then keep Finish from running.
    StopAlert();
    // Without its burst the bubble still goes, and what waits on it still runs.
    if (!burst) CompleteSpeakBox(std::move(Finish));
}

void SpeakingBox::CompleteSpeakBox(std::function<void()> Finish) {
    // Finish runs while the bubble is still active; the object is switched off only afterwards.
    if (Finish) Finish();
    gameObject().SetActive(false);
}

void SpeakingBox::PlayService() {
    // Its screen opens when the burst ends: its pages are read now, not in its first frame.
    eng::Atlas::Prefetch(ServiceEntry::RouteFor(IdService).art);
    PetSkinSave look = character ? character->petSkinSave : PetSkinSave{};
    // The id and the look are captured by value, so the callback needs neither the bubble nor the
    // pet when the burst ends.
    ForceDestroySpeaking(true, [id = IdService, look] { ServiceEntry::EnterService(id, look); });
    // ReleasePet has cleared the pet's pointer to the bubble, not the bubble's pointer to the pet,
    // so the pet can still be used here.
    if (character) character->PlaySound(kServiceSound);
}

eng::TrackEntry* SpeakingBox::PlayAnimation(int trackIndex, const std::string& animName, bool IsLoop) {
    return anim ? anim->SetAnimation(trackIndex, animName, IsLoop) : nullptr;
}

void SpeakingBox::ReleasePet() {
    // A pet that already points to another bubble keeps it when this one ends.
    if (character && character->speakingBox == this) character->speakingBox = nullptr;
}

void SpeakingBox::StopAlert() {
    if (alertRoutine.IsNull()) return;
    StopCoroutine(alertRoutine);
    // Clearing the handle makes a second call do nothing, which matters as both endings call this.
    alertRoutine = {};
}

// Scales the longer side to kPictureSize and keeps the proportions: a picture 2.6 units long gets
// 1.3 / 2.6 = 0.5. A missing or empty picture gets 1, which avoids a division by zero. The caller
// must have checked SpriteContent.
void SpeakingBox::FitPicture() {
    const eng::Sprite* picture = SpriteContent->sprite.Resolve();
    float side = picture ? std::max(picture->w, picture->h) / eng::Sprite::kPixelsPerUnit : 0;
    pictureScale_ = side > 0 ? kPictureSize / side : 1;
    SpriteContent->transform().SetLocalScale({pictureScale_, pictureScale_, 1});
}

void SpeakingBox::LateUpdate() {
    if (!SpriteContent || !anim || !anim->skeleton() || !SpriteContent->gameObject().activeSelf()) return;
    int bone = anim->skeleton()->Data().FindBone(kPictureBone);
    if (bone < 0) return;
    const eng::Affine2& pose = anim->skeleton()->BoneWorld(bone);
    // The determinant is the bone's area scale, so its root is one even scale for both axes: a
    // bone doubled both ways gives 4, then 2, and with a fitted scale of 0.5 the picture is drawn
    // at 1. The absolute value keeps the root valid for a mirrored bone.
    float scale = std::sqrt(std::abs(pose.Determinant())) * pictureScale_;
    float degrees = std::atan2(pose.b, pose.a) / eng::kDegToRad;
    eng::Transform& picture = SpriteContent->transform();
    eng::Vec2 at = pose.Translation();
    picture.SetLocalPosition({at.x, at.y, 0});
    picture.SetLocalEulerAngles({0, 0, degrees});
    picture.SetLocalScale({scale, scale, 1});
}

}  // namespace game
