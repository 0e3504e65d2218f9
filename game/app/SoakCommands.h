#pragma once
// `soak-check [TIMEOUT]`, for long monkey runs: finds the way back to the
// room from whatever screen is in front (its close button, or the home
// screen's play button), then checks what must always hold there: no
// negative balance, and every owned pet alive in the room. Fails naming the
// screen it could not leave or the broken rule.

namespace game {

class SoakCommands {
public:
    static void Register();
};

}  // namespace game
