#pragma once

namespace game {
// The wound treatment screen, its target and its two tools.
void RegisterTreatmentComponents();
}  // namespace game
