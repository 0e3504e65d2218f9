#pragma once
// Whether a pet of the club can still be unlocked or is the player's.

namespace game {

enum class ItemPetStage { Sell = 0, Sold = 1 };

inline constexpr const char* kItemPetStageNames[] = {"Sell", "Sold"};

}  // namespace game
