#pragma once

namespace game {
// The bath screen, its target, tools and bathtub.
void RegisterCleanComponents();
}  // namespace game
