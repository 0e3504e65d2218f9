#pragma once
// What the script commands that send a pet of the room somewhere share
// ("speak", "play-furniture"): "PET_INDEX ID" read when the line is read, and
// the pet looked up when the command runs, since the room fills in later.
#include <optional>
#include <string>
#include <vector>

namespace game {

class Character;
class CharacterManager;

class PetCommand {
public:
    int index = 0;
    std::string id;

    // Nothing (the runner then reports the command's synopsis) unless the
    // arguments are an index and an id.
    static std::optional<PetCommand> Parse(const std::vector<std::string>& args);

    // The pet of this index, or null with the failure in `why`.
    Character* Pet(const CharacterManager& roster, std::string* why) const;
    // Whether the pet is free to be sent (not held, not busy); the failure in `why` when not.
    bool IsFree(const Character& pet, std::string* why) const;
};

}  // namespace game
