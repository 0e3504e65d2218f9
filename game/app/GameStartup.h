#pragma once
// Brings the game up from the command line: the engine modules, the window
// (540 x 960) or the headless surface, sound (a null device headless), the
// player's data folder with the --pref values, the game's events on the
// stream and script commands, then the first scene "Idle", which chains on
// to "Loading" and "Home".
#include "engine/app/LaunchOptions.h"

namespace game {

class GameStartup {
public:
    static constexpr const char* kFirstScene = "Idle";
    static constexpr int kWindowWidth = 540;
    static constexpr int kWindowHeight = 960;

    // The components and script commands, all that --help needs to list them.
    static void Register(const eng::LaunchOptions& options);
    // False (logged) when the game cannot start. Register comes first.
    static bool Start(const eng::LaunchOptions& options);
    // Tears the world and the devices down again, so the process ends clean.
    static void Shutdown();
};

}  // namespace game
