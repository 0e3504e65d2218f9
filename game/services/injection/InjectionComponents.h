#pragma once
// The injection screen's and the action modules' components, for layouts to name.

namespace game {

void RegisterInjectionComponents();

}  // namespace game
