#pragma once
// The two balances of the game. Stored and boxed as a 32-bit value.
#include <array>
#include <cstdint>

namespace game {

enum class CurrencyUnit : int32_t { coins = 0, heart = 1 };

inline constexpr std::array<const char*, 2> kCurrencyUnitNames = {"coins", "heart"};

}  // namespace game
