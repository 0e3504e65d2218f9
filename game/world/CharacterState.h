#pragma once
// Whether a pet is free to be used by the room's routines, held by a finger,
// or busy (on furniture, eating, in a care service, walking to a wish).

namespace game {

enum class CharacterState { Free = 0, Selected = 1, Playing = 2 };

inline constexpr const char* kCharacterStateNames[] = {"Free", "Selected", "Playing"};

}  // namespace game
