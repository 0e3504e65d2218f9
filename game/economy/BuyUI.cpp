/*
 * Plays the purchase sequence as a chain of steps. Init copies the furniture row, rebuilds the
 * picture and starts the box animation, whose completion calls Reveal. Reveal starts the effects
 * and the IEClose coroutine, which waits, fades the backdrop and hands over to GameManager; its
 * callback ends in Finish. Where the skeleton or GameManager is absent the next step is called
 * directly, so the chain still reaches its end.
 */
#include "game/economy/BuyUI.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/TransformTweens.h"
#include "game/app/GameManager.h"
#include "game/services/UIManager.h"
#include "game/ui/StaticClass.h"

namespace game {

void BuyUI::Reflect(eng::Reflector& r) {
    BaseUIMenu::Reflect(r);
    r.Field("Panel", Panel);
    r.Field("animbox", animbox);
    r.Field("ItemParent", ItemParent);
    r.Field("particle", particle);
    r.Field("particle2", particle2);
    r.Field("glow", glow);
    // Written out but not read back: the row comes from Init's argument.
    if (!r.IsReading()) r.State("furClass", furClass.id);
}

void BuyUI::Init(const eng::BoxedArray& initParams) {
    BaseUIMenu::Init(initParams);
    const FurnitureClass* row = eng::Unbox<FurnitureClass>(initParams, 0);
    if (!row) {
        // Nothing to present: back to the room (a bought piece is placed at the next start).
        eng::Log::Error("BuyUI opened without a FurnitureClass");
        BackToRoom();
        Close();
        return;
    }
    // Kept as a copy because IEClose needs the row seconds after Init has returned.
    furClass = *row;
    // Undoes an earlier showing: Reveal shrinks the box to 0 and IEClose fades the backdrop to 0.
    if (animbox) animbox->transform().SetLocalScale({1, 1, 1});
    if (Panel) Panel->SetAlpha(kBackdropAlpha);

    if (ItemParent) {
        // The loop walks a copy of the child list, so destroying children cannot disturb it.
        const std::vector<eng::Transform*> old = ItemParent->transform().children();
        for (eng::Transform* t : old) eng::GameObject::Destroy(&t->gameObject());
        if (eng::GameObject* picture = eng::Assets::Instantiate(furClass.objectUI, &ItemParent->transform()))
            picture->transform().SetLocalScale({1, 1, 1});
        // The parent is shrunk while the picture inside keeps scale 1, so Reveal only has to grow
        // the parent.
        ItemParent->transform().SetLocalScale({0, 0, 0});
    }
    if (glow) glow->transform().SetLocalScale({0, 0, 0});

    eng::TrackEntry* opening = PlayAnimation(0, StaticClass::opent_giftbox, false);
    // Captured next to this in the callback: the handle tells whether the dialog still exists
    // before this is used.
    eng::Handle self = handle();
    if (opening)
        opening->OnComplete([this, self](eng::TrackEntry&) {
            if (eng::IsAlive(self)) Reveal();
        });
    else
        Reveal();  // no box to open: show the piece at once
}

eng::TrackEntry* BuyUI::PlayAnimation(int trackIndex, const std::string& animName, bool IsLoop) {
    auto* skeleton = animbox ? animbox->gameObject().GetComponent<eng::SkeletonAnimation>() : nullptr;
    if (!skeleton) {
        eng::Log::Error("BuyUI has no gift box skeleton to play " + animName);
        return nullptr;
    }
    return skeleton->SetAnimation(trackIndex, animName, IsLoop);
}

void BuyUI::Reveal() {
    if (particle) particle->Play();
    if (particle2) particle2->Play();
    if (animbox) animbox->transform().SetLocalScale({0, 0, 0});
    PlayAnimation(0, StaticClass::idle_giftbox, false);
    if (ItemParent)
        eng::Tweens::Scale(ItemParent->transform(), {1, 1, 1}, kPictureGrowSeconds).SetEase(eng::Ease::OutBack);
    // The glow waits 0.2 s and grows for 0.2 s, so it is full at 0.4 s, shortly before the picture
    // is at 0.5 s.
    if (glow)
        eng::Tweens::Scale(glow->transform(), {1, 1, 1}, kGlowGrowSeconds)
            .SetDelay(kGlowDelay)
            .SetEase(eng::Ease::OutBack);
    StartCoroutine(IEClose());
}

eng::Routine BuyUI::IEClose() {
    co_await eng::WaitForSeconds(kShowSeconds);
    // The fade is not awaited, so the introduction starts while the backdrop is still fading.
    if (Panel) eng::Tweens::Fade(*Panel, 0, kBackdropFadeSeconds);
    eng::Handle self = handle();
    if (GameManager* game = GameManager::Ins())
        game->IntroFurniture(furClass, [this, self] {
            if (eng::IsAlive(self)) Finish();
        });
    else
        Finish();
}

void BuyUI::Finish() {
    BackToRoom();
    if (UIManager* ui = UIManager::Ins()) ui->AcCheckSwipe.InvokeIfAny();
    CloseSelf();
}

}  // namespace game
