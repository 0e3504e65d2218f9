#pragma once
// Whether a piece of furniture in the shop can still be bought or is owned.

namespace game {

enum class BuyBtnState { Sell = 0, Sold = 1 };

inline constexpr const char* kBuyBtnStateNames[] = {"Sell", "Sold"};

}  // namespace game
