#pragma once
// The mini games' components, by name for layouts.

namespace game {

void RegisterMinigameComponents();

}  // namespace game
