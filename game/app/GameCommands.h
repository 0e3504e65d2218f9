#pragma once
// Script commands that need the game: `set-pref KEY VALUE`, `set-look SKIN
// PAD`, `soak-check` and the screen query behind `wait-until screen ID`.

namespace game {

class GameCommands {
public:
    static void Register();
};

}  // namespace game
