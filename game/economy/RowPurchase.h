#pragma once
// What the shop's furniture rows and the club's pet rows share between their
// two buy buttons: the popup offering more of a currency the player is short
// of, and the rewarded advert that pays for a row.
#include <functional>

#include "game/economy/CurrencyUnit.h"

namespace eng {
class Behaviour;
}

namespace game::RowPurchase {

// True, with the popup offering more `unit` opened, when `balance` does not cover `price`.
bool ShortOf(CurrencyUnit unit, int balance, int price);
// Shows a rewarded advert; its reward runs `pay`, unless the row is gone by
// then or `isSold` says an earlier report of the reward has paid already.
void PayWithAdvert(const eng::Behaviour& row, std::function<bool()> isSold, std::function<void()> pay);

}  // namespace game::RowPurchase
