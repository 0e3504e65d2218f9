#pragma once
// Script command for demos and end-to-end runs:
//   play-furniture PET_INDEX FURNITURE_ID
// the pet of that index in the roster is handed to the placed piece with
// that id, as a drop on the highlighted piece does.

namespace game {

class FurnitureCommands {
public:
    static void Register();
};

}  // namespace game
