#pragma once
// How a pet or a piece of furniture is unlocked.

namespace game {

enum class Payment { currency = 0, ads = 1 };

inline constexpr const char* kPaymentNames[] = {"currency", "ads"};

}  // namespace game
