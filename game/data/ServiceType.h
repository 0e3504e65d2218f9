#pragma once
// What a pet's request is: a care service, the wish to play on a piece of
// furniture, or a mood.

namespace game {

enum class ServiceType { service = 0, furniture = 1, emoji = 2 };

inline constexpr const char* kServiceTypeNames[] = {"service", "furniture", "emoji"};

}  // namespace game
