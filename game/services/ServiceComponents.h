#pragma once

namespace game {
// The pieces every care screen shares: the overlay, pet view, clock, heart
// bar, hint hand, result screen. Each service folder registers its own.
void RegisterServiceComponents();
}  // namespace game
