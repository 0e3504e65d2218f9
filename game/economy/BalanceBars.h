#pragma once
// A screen's coin and heart bars: shown when the screen opens and kept
// current by the store's change callbacks. The listeners are added once per
// screen (each bar's own reload is idempotent, so more would change nothing).
namespace game {

class CurrencyBar;

class BalanceBars {
public:
    void Show(CurrencyBar* coins, CurrencyBar* hearts);

private:
    bool listening_ = false;
};

}  // namespace game
