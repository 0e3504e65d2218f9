/*
 * Plays a module in which a mask is rubbed. Init slides the first item from Pos[0] to Pos[1] and
 * turns stamping on; Complete counts finished targets, and the last one turns stamping off, slides
 * the item back and fades the base drawing. The level moves on when that slide ends. RestoreBase
 * undoes the fade for the next play.
 */
#include "game/services/injection/MaskMode.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/UIDrawable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/services/injection/GameControl.h"
#include "game/services/injection/Item.h"
#include "game/services/injection/Level.h"

namespace game {

void MaskMode::Reflect(eng::Reflector& r) {
    ActionModule::Reflect(r);
    r.State("count", count);
    r.Field("Pos", Pos);
    r.Field("BaseObject", BaseObject);
}

void MaskMode::Init() {
    ActionModule::Init();
    count = 0;
    if (listItem.empty() || !listItem[0] || Pos.size() < 2 || !Pos[0] || !Pos[1]) {
        eng::Log::Error("MaskMode on " + gameObject().name() + " needs an item and its two places");
        return;
    }
    // Rubbing belongs to this module: it lays stamps from its start (its end
    // stops them), so what earlier modules dragged leaves the mask alone.
    if (GameControl* control = GameControl::Ins()) control->isDrawing = true;
    Item* item = listItem[0];
    // Locked during the slide, as a drag would set the same position the tween is moving; the
    // tween's end unlocks it.
    item->isEnableControl = false;
    item->transform().SetPosition(Pos[0]->transform().position());
    eng::Tweens::Move(item->transform(), Pos[1]->transform().position(), kSlideSeconds)
        .SetEase(eng::Ease::Linear)
        .OnComplete([item] { item->isEnableControl = true; });
    // The alphas are put back before the base is shown, so it does not reappear faded out.
    RestoreBase();
    if (BaseObject) BaseObject->SetActive(true);
}

void MaskMode::Complete() {
    ActionModule::Complete();
    ++count;
    // With three targets, the first two calls leave count at 1 and 2 and return here; the third
    // goes on.
    if (count < static_cast<int>(listTargetItem.size())) return;
    if (!levelContain || listItem.empty() || !listItem[0] || Pos.empty() || !Pos[0]) return;
    // Raised now but read only when the slide back has ended.
    ++levelContain->curOrderAction;
    Item* item = listItem[0];
    item->isEnableControl = false;
    if (GameControl* control = GameControl::Ins()) control->isDrawing = false;
    CleanAway();
    Level* level = levelContain;
    eng::Tweens::Move(item->transform(), Pos[0]->transform().position(), kSlideSeconds)
        .SetEase(eng::Ease::Linear)
        .OnComplete([level] { level->PlayActionModule(level->curOrderAction); });
}

void MaskMode::RestoreBase() {
    if (!BaseObject) return;
    // Alphas are noted once, before the first fade; noting them again after it would record 0 as
    // the value to restore.
    if (!drawingsKnown_) {
        drawingsKnown_ = true;
        auto note = [this](eng::Component& c, eng::Color& color) {
            // The colour's address points into the component, so the handle is kept with it to
            // tell whether the object is still alive before writing.
            drawings_.push_back({c.gameObject().handle(), &color, color.a});
        };
        for (eng::SpriteRenderer* s : BaseObject->GetComponentsInChildren<eng::SpriteRenderer>(true)) note(*s, s->color);
        for (eng::UIDrawable* d : BaseObject->GetComponentsInChildren<eng::UIDrawable>(true)) note(*d, d->color);
    }
    for (const Drawing& d : drawings_)
        if (eng::IsAlive(d.object)) d.color->a = d.alpha;
}

void MaskMode::CleanAway() {
    auto clear = [this] {
        if (GameControl* control = GameControl::Ins()) control->ClearToolStamps();
        if (BaseObject) BaseObject->SetActive(false);
    };
    // With no base to fade, the stamps are cleared at once.
    if (!BaseObject) {
        clear();
        return;
    }
    // Linked to the module: a closed level stops it with the rest.
    eng::SequenceHandle seq = eng::Tweens::Sequence().SetLink(gameObject().handle());
    for (eng::SpriteRenderer* s : BaseObject->GetComponentsInChildren<eng::SpriteRenderer>())
        seq.Insert(0, eng::Tweens::Fade(*s, 0, kCleanSeconds).SetEase(eng::Ease::Linear));
    for (eng::UIDrawable* d : BaseObject->GetComponentsInChildren<eng::UIDrawable>())
        seq.Insert(0, eng::Tweens::Fade(*d, 0, kCleanSeconds).SetEase(eng::Ease::Linear));
    // All fades start at 0 and run together; the stamps go and the base is hidden when they end.
    seq.InsertCallback(kCleanSeconds, clear);
}

}  // namespace game
