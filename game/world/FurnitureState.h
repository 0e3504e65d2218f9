#pragma once
// Whether a piece of furniture can take a pet: free, highlighted under a
// finger that carries a pet, or taken by a pet playing on it.

namespace game {

enum class FurnitureState { Free = 0, Selected = 1, Playing = 2 };

inline constexpr const char* kFurnitureStateNames[] = {"Free", "Selected", "Playing"};

}  // namespace game
