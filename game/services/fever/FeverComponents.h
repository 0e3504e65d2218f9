#pragma once

namespace game {
// The fever screen, its target and its two tools.
void RegisterFeverComponents();
}  // namespace game
