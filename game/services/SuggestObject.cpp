/*
 * Plays a looping hint with one hand image, either a drag between two nodes or a tap on one. Both
 * entry points go through Begin, which clears the previous hint, puts the hand at its start and
 * opens an endless sequence, and then insert their own tweens into it. CloseSuggest undoes all of
 * this and hides the object.
 */
#include "game/services/SuggestObject.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/Sfx.h"
#include "game/economy/HackManager.h"

namespace game {

void SuggestObject::Reflect(eng::Reflector& r) {
    Singleton::Reflect(r);
    r.Field("hand", hand);
    // The rest is live state that is only written out, never read back.
    if (r.IsReading()) return;
    r.State("tween", tween.IsActive());
    r.State("from", from_.Get());
    r.State("to", to_.Get());
}

void SuggestObject::Start() {
    // A hint asked for before the first frame stays up.
    if (!tween.IsActive()) gameObject().SetActive(false);
}

eng::Image* SuggestObject::HandImage() const { return hand ? hand->GetComponent<eng::Image>() : nullptr; }

bool SuggestObject::Begin(eng::Vec3 at) {
    // Refusing comes before anything is touched, so a hint already showing is left as it is.
    if (HackManager* hack = HackManager::Ins(); hack && hack->isOffSuggest) return false;
    if (!hand) return false;
    Sfx::Play(kHintSound);
    hand->SetActive(true);
    gameObject().SetActive(true);
    transform().SetAsLastSibling();
    eng::Tweens::KillTweensOf(hand->handle());
    tween.Kill();
    // Both ends are cleared, because SuggestClick sets only from_ and would otherwise keep the
    // target of an earlier drag.
    from_ = to_ = {};
    eng::Transform& t = hand->transform();
    t.SetPosition(at);
    t.SetLocalScale({kStartScale, kStartScale, 1});
    if (eng::Image* image = HandImage()) image->color = {1, 1, 1, 0};
    // Restarting rewinds every tween, so each cycle starts again from the
    // first point at the start scale and unseen.
    tween = eng::Tweens::Sequence();
    tween.SetLink(hand->handle()).SetEase(eng::Ease::Linear).SetLoops(-1, eng::LoopType::Restart);
    return true;
}

void SuggestObject::SuggestDrag(eng::GameObject& trans1, eng::GameObject& trans2) {
    if (!Begin(trans1.transform().position())) return;
    from_ = {&trans1, trans1.handle()};
    to_ = {&trans2, trans2.handle()};
    eng::Transform& t = hand->transform();
    eng::Image* image = HandImage();
    tween.Insert(0, eng::Tweens::Scale(t, 1.0f, 0.3f));
    if (image) tween.Insert(0, eng::Tweens::Fade(*image, 1, 0.3f));
    // The destination is read once, so the hand does not follow a node that moves later. One cycle
    // is 0.3 s of appearing, 1.5 s of moving up to 1.8 s, and 0.3 s of fading, 2.1 s in all.
    tween.Insert(0.3f, eng::Tweens::Move(t, trans2.transform().position(), 1.5f));
    if (image) tween.Insert(1.8f, eng::Tweens::Fade(*image, 0, 0.3f));
}

void SuggestObject::SuggestClick(eng::GameObject& trans) {
    if (!Begin(trans.transform().position())) return;
    from_ = {&trans, trans.handle()};
    eng::Transform& t = hand->transform();
    eng::Image* image = HandImage();
    tween.Insert(0, eng::Tweens::Scale(t, 1.0f, 0.3f));
    if (image) {
        tween.Insert(0, eng::Tweens::Fade(*image, 1, 0.3f));
        // The hand is fully visible from 0.3 s to 0.5 s and gone at 0.8 s, when the loop starts
        // over.
        tween.Insert(0.5f, eng::Tweens::Fade(*image, 0, 0.3f));
    }
}

void SuggestObject::CloseSuggest() {
    eng::Log::Info("close Suggest");
    if (hand) eng::Tweens::KillTweensOf(hand->handle());
    tween.Kill();
    from_ = to_ = {};
    gameObject().SetActive(false);
}

}  // namespace game
