/*
 * Connects two optional buttons on waking. One opens the system's network settings; the other
 * reads the connection afresh and lets game time run or stand still accordingly.
 */
#include "game/app/Settingwifi.h"

#include "engine/app/AppServices.h"
#include "engine/canvas/Button.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "game/app/NetworkSettingsOpener.h"

namespace game {

void Settingwifi::Reflect(eng::Reflector& r) {
    r.Field("settingsButton", settingsButton);
    r.Field("retryButton", retryButton);
}

void Settingwifi::Awake() {
    if (settingsButton) settingsButton->onClick.Add([this] { SettingInternet(); }, handle());
    if (retryButton) retryButton->onClick.Add([this] { CheckInternet(); }, handle());
}

void Settingwifi::SettingInternet() { NetworkSettingsOpener::Open(); }

// The scale is overwritten in both directions: offline it becomes 0 even if time was running, and
// online it becomes 1 whatever value was set before.
void Settingwifi::CheckInternet() {
    eng::Time::SetTimeScale(eng::AppServices::reachability().IsOnline() ? 1.0f : 0.0f);
}

}  // namespace game
