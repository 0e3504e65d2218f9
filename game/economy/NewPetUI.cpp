/*
 * Runs a short welcome on one timeline. Init fills in the pet, sets the starting scales and places
 * Cheer and Leave on show_; Leave plays the way out on out_ and closes the menu at its end. The
 * flags cheered_ and leaving_ decide when a tap counts and keep the way out from starting twice.
 */
#include "game/economy/NewPetUI.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/Sfx.h"
#include "game/data/PetData.h"
#include "game/services/CharacterUI.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/StaticClass.h"

namespace game {

void NewPetUI::Reflect(eng::Reflector& r) {
    BaseUIMenu::Reflect(r);
    r.Field("Panel", Panel);
    r.Field("PanelBtn", PanelBtn);
    r.Field("Stage", Stage);
    r.Field("Glow", Glow);
    r.Field("Pet", Pet);
    r.Field("NameText", NameText);
    r.Field("Confetti", Confetti);
}

void NewPetUI::Start() {
    if (PanelBtn)
        PanelBtn->onClick.Add(
            [this] {
                if (cheered_) Leave();
            },
            handle());
}

void NewPetUI::Init(const eng::BoxedArray& initParams) {
    BaseUIMenu::Init(initParams);
    // Name and skin both come from this row, so without it the menu closes before a sequence is
    // built.
    const PetClass* row = eng::Unbox<PetClass>(initParams, 0);
    if (!row) {
        eng::Log::Error("NewPetUI opened without a PetClass");
        Close();
        return;
    }
    // Left set from an earlier showing, leaving_ would make Leave return at once and the menu
    // would stay up.
    cheered_ = leaving_ = false;
    if (NameText) NameText->text = row->name;
    if (Pet) {
        Pet->SetUpSkin(row->skin);
        Pet->PlayAnimation(0, StaticClass::idle, true);
    }
    if (Panel) Panel->SetAlpha(0);
    if (Stage) Stage->transform().SetLocalScale({0.3f, 0.3f, 1});
    if (Glow) Glow->transform().SetLocalScale({0, 0, 1});
    if (Confetti) Confetti->Play();

    show_.Kill();
    show_ = eng::Tweens::Sequence();
    if (Panel) show_.Insert(0, eng::Tweens::Fade(*Panel, kBackdropAlpha, 0.25f));
    if (Stage)
        show_.Insert(0, eng::Tweens::Scale(Stage->transform(), {1, 1, 1}, kPopSeconds).SetEase(eng::Ease::OutBack));
    if (Glow)
        show_.Insert(0.15f, eng::Tweens::Scale(Glow->transform(), {1, 1, 1}, 0.4f).SetEase(eng::Ease::OutBack));
    // Cheer falls at 0.45 s, as the stage reaches full size; the glow, begun at 0.15 s, grows
    // until 0.55 s.
    show_.InsertCallback(kPopSeconds, [this] { Cheer(); });
    show_.InsertCallback(kShowSeconds, [this] { Leave(); });
    show_.SetLink(handle());
}

void NewPetUI::Cheer() {
    cheered_ = true;
    Sfx::Play(kCheerSound);
    eng::TrackEntry* laugh = Pet ? Pet->PlayAnimation(0, StaticClass::idle3, false) : nullptr;
    if (!laugh) return;
    // The laugh plays once, so its end brings the looping idle back. The handle is tested before
    // Pet is read, in case the menu has gone by then.
    eng::Handle self = handle();
    laugh->OnComplete([this, self](eng::TrackEntry&) {
        if (eng::IsAlive(self) && Pet) Pet->PlayAnimation(0, StaticClass::idle, true);
    });
}

void NewPetUI::Leave() {
    // A tap at 1.4 s starts the way out, which lasts until 1.7 s; the timeline's own call at 1.5 s
    // then stops here.
    if (leaving_) return;
    leaving_ = true;
    out_ = eng::Tweens::Sequence();
    if (Panel) out_.Insert(0, eng::Tweens::Fade(*Panel, 0, kOutSeconds));
    if (Stage)
        out_.Insert(0, eng::Tweens::Scale(Stage->transform(), {0, 0, 1}, kOutSeconds).SetEase(eng::Ease::InBack));
    out_.InsertCallback(kOutSeconds, [this] {
        if (CanvasManager* canvas = CanvasManager::Ins())
            canvas->CloseUI(this);
        else
            Close();
    });
    out_.SetLink(handle());
}

void NewPetUI::Close() {
    show_.Kill();
    out_.Kill();
    BaseUIMenu::Close();
}

}  // namespace game
