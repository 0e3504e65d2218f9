/*
 * Takes a gift box from its pop-up to its removal. Setup stores the finish call and borrows a
 * burst from the pool, and AutoOpent plays the opening, whose completion runs Opened to fire both
 * and give the screen back. Setup has to come before AutoOpent, as Opened uses what it stored.
 * OpentBox answers a tap with a squash and an analytics event and leaves that path alone.
 */
#include "game/world/GiftBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/TransformTweens.h"
#include "game/app/GameManager.h"
#include "game/platform/HandleFireBase.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/PoolController.h"
#include "game/ui/StaticClass.h"
#include "game/ui/TransitionGUI.h"
#include "game/world/ParticleEffect.h"

namespace game {

void GiftBox::Reflect(eng::Reflector& r) {
    r.Field("boxCol2D", boxCol2D);
    r.Field("trans", trans);
    r.Field("anim", anim);
    r.State("actionFinish", actionFinish != nullptr);
    r.State("par", par ? &par->gameObject() : nullptr);
}

eng::TrackEntry* GiftBox::PlayAnimation(int trackIndex, const std::string& animName, bool IsLoop) {
    if (!anim) {
        eng::Log::Error("GiftBox " + gameObject().name() + " has no animation to play " + animName);
        return nullptr;
    }
    return anim->SetAnimation(trackIndex, animName, IsLoop);
}

void GiftBox::Setup(std::function<void()> finish) {
    actionFinish = std::move(finish);
    transform().SetLocalScale({0, 0, 0});
    eng::Tweens::Scale(transform(), 1.0f, kPopSeconds).SetEase(eng::Ease::InBack);
    PlayAnimation(0, StaticClass::idle_giftbox, true);
    eng::GameObject* effect = PoolController::Ins() ? PoolController::Ins()->GetParticleEffect() : nullptr;
    par = effect ? effect->GetComponent<ParticleEffect>() : nullptr;
    // The burst is placed now, at the visual if there is one, and is not moved again before it
    // plays.
    if (par) par->transform().SetPosition((trans ? trans->transform() : transform()).position());
}

void GiftBox::AutoOpent() {
    eng::TrackEntry* opening = PlayAnimation(0, StaticClass::opent_giftbox, false);
    // Without its opening the box would hold the input shield up for good.
    if (!opening) {
        Opened();
        return;
    }
    // The completion may arrive after the box is destroyed, so the handle is checked before
    // anything touches this.
    eng::Handle self = handle();
    opening->OnComplete([this, self](eng::TrackEntry&) {
        if (eng::IsAlive(self)) Opened();
    });
}

// The finish call runs while curGiftBox may still point here. If that call has already made
// another box current, the comparison keeps the newer one. Deactivation comes last, after the
// overlay and the shield are dealt with.
void GiftBox::Opened() {
    if (par) par->PlayEffect();
    if (actionFinish) actionFinish();
    if (GameManager* game = GameManager::Ins(); game && game->curGiftBox == this) game->curGiftBox = nullptr;
    if (CanvasManager* canvas = CanvasManager::Ins())
        canvas->OpenUI(StaticClass::GamePlayUI, {false, false, kOverlayDelay}, CanvasManager::kInFront, true);
    if (TransitionGUI* shield = TransitionGUI::Ins()) shield->UnHideScreen();
    gameObject().SetActive(false);
}

void GiftBox::OpentBox() {
    if (trans) {
        eng::Transform& t = trans->transform();
        // A tap during a squash would otherwise start from a half-stretched shape, so the old
        // tween ends and the scale returns to 1 first.
        eng::Tweens::KillTweensOf(&t);
        t.SetLocalScale({1, 1, 1});
        const eng::Vec3 steps[] = {{1.2f, 0.8f, 1}, {0.8f, 1.2f, 1}, {1.1f, 0.9f, 1}, {0.9f, 1.1f, 1}, {1, 1, 1}};
        eng::SequenceHandle squash = eng::Tweens::Sequence();
        // Steps start at 0, 0.1, 0.2, 0.3 and 0.4 s, each as the one before ends, so the squash
        // takes 0.5 s and finishes at full size.
        for (int i = 0; i < 5; ++i) squash.Insert(i * kSquashStepSeconds, eng::Tweens::Scale(t, steps[i], kSquashStepSeconds));
        // Its target is the visual, so the next tap's kill ends it too.
        squash.SetTarget(&t, trans->handle());
    }
    if (HandleFireBase* analytics = HandleFireBase::Instance()) analytics->LogEventWithString("click_gift");
}

}  // namespace game
