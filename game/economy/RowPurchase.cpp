/*
 * Holds the two checks around buying a row: whether the balance covers the price, and whether an
 * advert's reward may still pay.
 */
#include "game/economy/RowPurchase.h"

#include <utility>

#include "engine/core/Behaviour.h"
#include "game/platform/AdsManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/StaticClass.h"

namespace game::RowPurchase {

bool ShortOf(CurrencyUnit unit, int balance, int price) {
    // An exact balance is enough: 30 coins buy a price of 30.
    if (balance >= price) return false;
    if (CanvasManager* canvas = CanvasManager::Ins())
        canvas->OpenUI(StaticClass::MoreCurrencyPopup, {unit, true}, CanvasManager::kInFront, true);
    return true;
}

void PayWithAdvert(const eng::Behaviour& row, std::function<bool()> isSold, std::function<void()> pay) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    const eng::Handle self = row.handle();
    ads->ShowRewarded(
        [self, isSold = std::move(isSold), pay = std::move(pay)] {
            // The handle comes first, because isSold and pay may reach into the row.
            if (!eng::IsAlive(self) || isSold()) return;
            pay();
        },
        "", nullptr);
}

}  // namespace game::RowPurchase
