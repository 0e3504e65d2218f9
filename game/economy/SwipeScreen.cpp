#include "game/economy/SwipeScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/data/DynamicDataManager.h"
#include "game/services/SuggestObject.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/StaticClass.h"

namespace game {

void SwipeScreen::Reflect(eng::Reflector& r) { r.State("enableClose", enableClose); }

void SwipeScreen::OnEnable() {
    enableClose = false;
    // Its own hand is the only hint while it is up.
    if (SuggestObject* hint = SuggestObject::Ins()) hint->CloseSuggest();
    StartCoroutine(WaitEnableClose());
}

eng::Routine SwipeScreen::WaitEnableClose() {
    co_await eng::WaitForSeconds(kGuardSeconds);
    enableClose = true;
}

void SwipeScreen::OnPointerDown(const eng::PointerEvent&) {
    if (!enableClose) return;
    enableClose = false;
    if (DynamicDataManager* data = DynamicDataManager::Ins()) data->SaveDataPrefs(FirstSwipeScreenKey, 1);
    // The overlay shows every button at once and pops the mini game button in.
    if (CanvasManager* canvas = CanvasManager::Ins())
        canvas->OpenUI(StaticClass::GamePlayUI, {true, true, 0.1f}, CanvasManager::kInFront, true);
    gameObject().SetActive(false);
}

}  // namespace game
