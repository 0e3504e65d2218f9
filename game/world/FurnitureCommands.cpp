/*
 * Adds a script command that puts a chosen pet on a chosen piece. Arguments are parsed when the
 * task is made, while the pet and the piece are looked up when it runs, so the room may be filled
 * in between. Each refusal reports its reason, and the pet is handed over through Used only after
 * all checks pass.
 */
#include "game/world/FurnitureCommands.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "game/world/Character.h"
#include "game/world/CharacterManager.h"
#include "game/world/Furniture.h"
#include "game/world/FurnitureManager.h"
#include "game/world/PetCommand.h"

namespace game {
namespace {

using Args = std::vector<std::string>;

std::optional<eng::ScriptRunner::Task> PlayFurniture(const Args& a, const std::string&, std::string*) {
    std::optional<PetCommand> command = PetCommand::Parse(a);
    if (!command) return std::nullopt;
    // The command is captured by value because the task can outlive the parsed arguments.
    return [command = *command](int) {
        CharacterManager* roster = CharacterManager::Ins();
        FurnitureManager* furniture = FurnitureManager::Ins();
        if (!roster || !furniture) return eng::ScriptStatus::Fail("the room is not populated yet");
        std::string why;
        Character* pet = command.Pet(*roster, &why);
        if (!pet) return eng::ScriptStatus::Fail(why);
        const std::string& id = command.id;
        Furniture* piece = nullptr;
        // The loop does not stop at a match, so of several pieces with one id the last placed is
        // used.
        for (Furniture* f : furniture->ListFurniture)
            if (f->Id == id) piece = f;
        if (!piece) return eng::ScriptStatus::Fail("no placed piece with id " + id);
        if (!piece->IsPlayable()) return eng::ScriptStatus::Fail(id + " is decoration; pets cannot play on it");
        if (piece->state == FurnitureState::Playing) return eng::ScriptStatus::Fail(id + " is taken");
        if (!command.IsFree(*pet, &why)) return eng::ScriptStatus::Fail(why);
        piece->Used(&pet->gameObject());
        return eng::ScriptStatus::Ok();
    };
}

}  // namespace

void FurnitureCommands::Register() {
    eng::ScriptRunner::Register("play-furniture", "PET_INDEX FURNITURE_ID", PlayFurniture);
}

}  // namespace game
