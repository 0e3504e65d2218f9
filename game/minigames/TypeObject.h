#pragma once
// What a body on the drive road is to the car.
#include <array>

namespace game {

enum class TypeObject { Obstacle = 0, Heart = 1, Finish = 2 };
inline constexpr std::array<const char*, 3> kTypeObjectNames = {"Obstacle", "Heart", "Finish"};

}  // namespace game
