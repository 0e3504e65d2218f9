#pragma once
// The game's part of start-up: registers its component types (and the asset
// resolvers of its modules) with the engine.

namespace game {
void RegisterGameModule();
}  // namespace game
