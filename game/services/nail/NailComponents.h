#pragma once
// The nail care screen's components, for layouts to name.

namespace game {

void RegisterNailComponents();

}  // namespace game
