#pragma once

namespace game {
// The mini game menu and the mini games.
void RegisterMinigameComponents();
}  // namespace game
