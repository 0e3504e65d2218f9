#pragma once
// Script commands of the room: `speak PET_INDEX REQUEST_ID` makes the pet at
// that index of the roster show the request row with that id, as a speech
// cycle would.
namespace game {

class WorldCommands {
public:
    static void Register();
};

}  // namespace game
