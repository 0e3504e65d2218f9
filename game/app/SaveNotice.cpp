/*
 * Shows a notice only when the preference store cannot keep what is written to it. ShowIfUnsaved
 * is static, so the caller needs no instance: the canvas manager opens the screen by name, and
 * Start then connects the close button.
 */
#include "game/app/SaveNotice.h"

#include "engine/canvas/Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/platform/PrefStore.h"
#include "game/data/DynamicDataManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/StaticClass.h"

namespace game {

void SaveNotice::Reflect(eng::Reflector& r) {
    BaseUIMenu::Reflect(r);
    r.Field("CloseBtn", CloseBtn);
}

void SaveNotice::Start() {
    if (CloseBtn) CloseBtn->onClick.Add([this] { Close(); }, gameObject().handle());
}

// Without a CanvasManager nothing opens and nothing tries again, so call this once that manager
// has woken.
void SaveNotice::ShowIfUnsaved() {
    if (DynamicDataManager::Store().IsPersistent()) return;
    if (CanvasManager* canvas = CanvasManager::Ins()) canvas->OpenUI(StaticClass::SaveNotice);
}

}  // namespace game
