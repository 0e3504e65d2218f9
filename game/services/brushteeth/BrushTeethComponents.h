#pragma once

namespace game {
// The teeth brushing screen, its target and its two tools.
void RegisterBrushTeethComponents();
}  // namespace game
