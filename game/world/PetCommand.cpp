/*
 * Turns a script line's two arguments into a pet index and an id, then checks that index against
 * the roster in a separate, later step.
 */
#include "game/world/PetCommand.h"

#include "engine/app/ScriptRunner.h"
#include "game/world/Character.h"
#include "game/world/CharacterControl.h"
#include "game/world/CharacterManager.h"

namespace game {

std::optional<PetCommand> PetCommand::Parse(const std::vector<std::string>& args) {
    PetCommand command;
    // The count is tested first, so args[0] is read only when it exists. Negative indexes stop
    // here, which lets Pet check the upper end alone.
    if (args.size() != 2 || !eng::ScriptRunner::ParseInt(args[0], &command.index) || command.index < 0)
        return std::nullopt;
    command.id = args[1];
    return command;
}

// The message is written only on failure, and why must not be null then.
Character* PetCommand::Pet(const CharacterManager& roster, std::string* why) const {
    if (index < static_cast<int>(roster.listCharacter.size())) return roster.listCharacter[size_t(index)];
    *why = "no pet " + std::to_string(index) + " (the room has " + std::to_string(roster.listCharacter.size()) + ")";
    return nullptr;
}

bool PetCommand::IsFree(const Character& pet, std::string* why) const {
    if (pet.characterControl && pet.characterControl->IsFree()) return true;
    *why = "pet " + std::to_string(index) + " is not free";
    return false;
}

}  // namespace game
