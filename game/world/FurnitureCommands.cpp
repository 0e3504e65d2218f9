#include "game/world/FurnitureCommands.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "game/world/Character.h"
#include "game/world/CharacterControl.h"
#include "game/world/CharacterManager.h"
#include "game/world/Furniture.h"
#include "game/world/FurnitureManager.h"

namespace game {
namespace {

using Args = std::vector<std::string>;

std::optional<eng::ScriptRunner::Task> PlayFurniture(const Args& a, const std::string&, std::string* err) {
    int index = 0;
    if (a.size() != 2 || !eng::ScriptRunner::ParseInt(a[0], &index) || index < 0) {
        *err = "play-furniture PET_INDEX FURNITURE_ID";
        return std::nullopt;
    }
    std::string id = a[1];
    return [index, id](int) {
        CharacterManager* roster = CharacterManager::Ins();
        FurnitureManager* furniture = FurnitureManager::Ins();
        if (!roster || !furniture) return eng::ScriptStatus::Fail("the room is not populated yet");
        if (index >= static_cast<int>(roster->listCharacter.size()))
            return eng::ScriptStatus::Fail("no pet " + std::to_string(index) + " (the room has " +
                                           std::to_string(roster->listCharacter.size()) + ")");
        Furniture* piece = nullptr;
        for (Furniture* f : furniture->ListFurniture)
            if (f->Id == id) piece = f;
        if (!piece) return eng::ScriptStatus::Fail("no placed piece with id " + id);
        if (!piece->IsPlayable()) return eng::ScriptStatus::Fail(id + " is decoration; pets cannot play on it");
        if (piece->state == FurnitureState::Playing) return eng::ScriptStatus::Fail(id + " is taken");
        Character* pet = roster->listCharacter[size_t(index)];
        if (!pet->characterControl || !pet->characterControl->IsFree())
            return eng::ScriptStatus::Fail("pet " + std::to_string(index) + " is not free");
        piece->Used(&pet->gameObject());
        return eng::ScriptStatus::Ok();
    };
}

}  // namespace

void FurnitureCommands::Register() { eng::ScriptRunner::Register("play-furniture", PlayFurniture); }

}  // namespace game
