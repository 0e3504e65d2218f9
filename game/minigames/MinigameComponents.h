#pragma once
// The mini game menu and the mini games: their components, by name for layouts.

namespace game {

void RegisterMinigameComponents();

}  // namespace game
