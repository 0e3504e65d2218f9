#pragma once
// How a Timer writes the seconds it counts down.

namespace game {

enum class TimerType { hour = 0, minute = 1, second = 2 };

inline constexpr const char* kTimerTypeNames[] = {"hour", "minute", "second"};

}  // namespace game
