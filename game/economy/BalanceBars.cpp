/*
 * Reloads both bars on every call, but subscribes them to the store only once.
 */
#include "game/economy/BalanceBars.h"

#include "engine/core/GameObject.h"
#include "game/data/DynamicDataManager.h"
#include "game/economy/CurrencyBar.h"

namespace game {

void BalanceBars::Show(CurrencyBar* coins, CurrencyBar* hearts) {
    if (coins) coins->LoadCurrency();
    if (hearts) hearts->LoadCurrency();
    DynamicDataManager* data = DynamicDataManager::Ins();
    // The flag is set only when the store exists, so a call made without it leaves a later one
    // free to subscribe.
    if (listening_ || !data) return;
    listening_ = true;
    if (coins) data->OnNumCoinChange.Add([coins] { coins->LoadCurrency(); }, coins->gameObject().handle());
    if (hearts) data->OnNumHeartChange.Add([hearts] { hearts->LoadCurrency(); }, hearts->gameObject().handle());
}

}  // namespace game
