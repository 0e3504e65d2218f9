#pragma once
// Which player setting a toggle button switches.
#include <array>

namespace game {

enum class TypeButton { BGM = 0, SFX = 1, VIB = 2 };
inline constexpr std::array<const char*, 3> kTypeButtonNames = {"BGM", "SFX", "VIB"};

}  // namespace game
