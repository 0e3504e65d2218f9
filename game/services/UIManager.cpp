/*
 * Writes the shared references and the handler count of each slot into the reflector's state,
 * which shows whether a screen or target has filled its slot.
 */
#include "game/services/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/economy/CurrencyBar.h"

namespace game {

void UIManager::Reflect(eng::Reflector& r) {
    Singleton::Reflect(r);
    // Nothing past the base is read back: handlers and references are put in at run time.
    if (r.IsReading()) return;
    r.State("CoinsBarGamePlay", CoinsBarGamePlay);
    r.State("HeartBarGamePlay", HeartBarGamePlay);
    // Written as the bar's game object, or null while no bar is set.
    r.State("CoinsBar", CoinsBar ? &CoinsBar->gameObject() : nullptr);
    r.State("HeartBar", HeartBar ? &HeartBar->gameObject() : nullptr);
    r.State("NotiClub", NotiClub.Count());
    r.State("NotiShop", NotiShop.Count());
    r.State("NotiMinigame", NotiMinigame.Count());
    r.State("RemoveHeartProcess", RemoveHeartProcess.Count());
    r.State("OnGlowCharacter", OnGlowCharacter.Count());
    r.State("OffGlowCharacter", OffGlowCharacter.Count());
    r.State("ActionSuggest", ActionSuggest.Count());
    r.State("DestroyActionSuggest", DestroyActionSuggest.Count());
    r.State("AcCheckSwipe", AcCheckSwipe.Count());
    r.State("isGamePlayUI", isGamePlayUI);
}

}  // namespace game
