/*
 * Gives screens their default behaviour and pairs each screen_open event with one screen_close.
 * The manager calls AnnounceOpen after Init, and OnDisable ends the pair; announcedOpen_ is the
 * state they share.
 */
#include "game/ui/BaseUIMenu.h"

#include "engine/app/EventStream.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/StaticClass.h"

namespace game {

void BaseUIMenu::Reflect(eng::Reflector& r) {
    r.Enum("UILayer", UILayer, kUILayerNames);
    if (!r.IsReading()) r.State("UIID", UIID);
}

void BaseUIMenu::Init(const eng::BoxedArray&) {}
void BaseUIMenu::Close() { gameObject().SetActive(false); }
void BaseUIMenu::OnBackClick() {}

void BaseUIMenu::BackToRoom() {
    if (CanvasManager* canvas = CanvasManager::Ins())
        canvas->OpenUI(StaticClass::GamePlayUI, {false, false, 0.1f}, CanvasManager::kInFront, true);
}

void BaseUIMenu::CloseSelf() {
    if (CanvasManager* canvas = CanvasManager::Ins())
        canvas->CloseUI(this);
    else
        Close();
}

void BaseUIMenu::AnnounceOpen() {
    // Reopening a screen that already shows emits nothing, and neither does one that its Init or
    // an inactive parent has left hidden. OnDisable clears the flag, so the next showing is
    // announced again.
    if (announcedOpen_ || !gameObject().activeInHierarchy()) return;
    announcedOpen_ = true;
    eng::EventStream::Emit("screen_open", {{"screen", UIID}});
}

void BaseUIMenu::OnDisable() {
    // Destroying an active screen disables it first, so this covers both.
    if (!announcedOpen_) return;
    announcedOpen_ = false;
    eng::EventStream::Emit("screen_close", {{"screen", UIID}});
}

}  // namespace game
