#pragma once
// Script commands that need the game: `screenshot NAME` (in place of the
// engine's, so register these after the input commands) and the screen query
// behind `wait-until screen ID`.
#include <string_view>

namespace game {

class GameCommands {
public:
    static void Register();
    // Letters, digits, '_', '-' and '.', not starting with '.': a file name
    // that stays inside the screenshot folder.
    static bool IsPlainName(std::string_view name);
};

}  // namespace game
