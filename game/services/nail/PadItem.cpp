/*
 * Hands the chosen design on to the hand view and the paint jar when its entry is clicked. Setup
 * keeps a copy of the design, and Start hooks up the click. OnClick does nothing until charHandUI
 * is set or while painting runs.
 */
#include "game/services/nail/PadItem.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/app/GameManager.h"
#include "game/services/nail/CharacterHandUI.h"
#include "game/services/nail/PaintJarsToolUI.h"

namespace game {

void PadItem::Reflect(eng::Reflector& r) {
    r.Field("charHandUI", charHandUI);
    r.Field("Btn", Btn);
    r.Field("Img", Img);
    r.Field("sprPad", sprPad, eng::AssetKind::Sprite);
    r.State("thisPad", thisPad.id);
}

void PadItem::Setup(const PadClass& padClass, CharacterHandUI* charhandui) {
    thisPad = padClass;
    sprPad = padClass.sprPad;
    if (Img && !padClass.sprPaintJars.empty()) {
        Img->sprite.Set(padClass.sprPaintJars[0].name);
        Img->SetNativeSize();
    }
    charHandUI = charhandui;
}

void PadItem::Start() {
    if (Btn) Btn->onClick.Add([this] { OnClick(); }, gameObject().handle());
}

void PadItem::OnClick() {
    eng::Log::Info("clickBtn");
    // A click while the panel slides away must not restart a jar that is painting.
    if (!charHandUI || charHandUI->IsPainting()) return;
    charHandUI->ClosePickPadPanel();
    charHandUI->SetupPadInHand(sprPad, thisPad);
    // Picture 0 is the icon used in Setup, 1 the jar's glass and 2 its paint. With only two
    // pictures the size test fails and the jar keeps its former look.
    if (charHandUI->paintJarsToolUI && thisPad.sprPaintJars.size() > 2)
        charHandUI->paintJarsToolUI->Setup(thisPad.sprPaintJars[1], thisPad.sprPaintJars[2]);
    // Raised last, so listeners find the pads and the jar already dressed.
    if (GameManager* gm = GameManager::Ins()) gm->AcSetupPaintJars.InvokeIfAny();
}

}  // namespace game
