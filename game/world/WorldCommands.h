#pragma once
// Script commands of the room: `speak PET_INDEX REQUEST_ID` makes the pet at
// that index of the roster show the request row with that id, as a speech
// cycle would; `pan-to PATH` pans the room to a node of the room (the camera
// stays between its stops), so a following tap-node or drag-node finds a pet
// or an item wherever it got to. Demos call pan-to before touching one.
namespace game {

class WorldCommands {
public:
    static void Register();
};

}  // namespace game
