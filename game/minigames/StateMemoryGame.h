#pragma once
// The memory match's state; it only decides which clicks are taken.
#include <array>

namespace game {

enum class StateMemoryGame { Opent0Card = 0, Opent1Card = 1, Opent2Card = 2, CloseCard = 3, RecivedCard = 4 };
inline constexpr std::array<const char*, 5> kStateMemoryGameNames = {"Opent0Card", "Opent1Card", "Opent2Card",
                                                                     "CloseCard", "RecivedCard"};

}  // namespace game
