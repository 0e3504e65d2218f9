#pragma once
// The opacity of the game's chrome (bars, clocks, buttons) as the debug
// panel wants it: 0 while it hides the gameplay interface, else 1. Screens
// apply it when they open; hidden chrome keeps working.
#include "game/economy/HackManager.h"

namespace game {

inline float ChromeAlpha() {
    HackManager* hack = HackManager::Ins();
    return hack && hack->isOffUIGamePlay ? 0.0f : 1.0f;
}

}  // namespace game
