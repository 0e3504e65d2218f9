#pragma once
// What an action module asks of the player: move things, or rub a mask.
#include <array>

namespace game {

enum class LevelMode { MoveMode = 0, MaskMode = 1 };

inline constexpr std::array<const char*, 2> kLevelModeNames = {"MoveMode", "MaskMode"};

}  // namespace game
