#pragma once

namespace game {
// The feeding screen, its target and its tools.
void RegisterEatComponents();
}  // namespace game
