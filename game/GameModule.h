#pragma once

namespace game {
// Registers the game's component types with the engine's registry.
void RegisterGameModule();
}  // namespace game
