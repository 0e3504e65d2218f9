#pragma once
// Where a memory card is: face down, face up, or matched for good.
#include <array>

namespace game {

enum class StatusCard { FaceDown = 0, FaceUp = 1, Received = 2 };
inline constexpr std::array<const char*, 3> kStatusCardNames = {"FaceDown", "FaceUp", "Received"};

}  // namespace game
