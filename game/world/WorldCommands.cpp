/*
 * Register hands the script runner one factory per command. A factory only checks the arguments
 * and returns a task, or nothing when they are malformed. The task looks up the room's objects
 * each time it runs, not when the line is parsed, and ends with Ok or with a Fail that names the
 * reason.
 */
#include "game/world/WorldCommands.h"

#include <string>

#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "game/data/StaticDataManager.h"
#include "game/world/Character.h"
#include "game/world/CharacterManager.h"
#include "game/world/PetCommand.h"
#include "game/world/TouchControl.h"

namespace game {

namespace {

using Args = std::vector<std::string>;

std::optional<eng::ScriptRunner::Task> Speak(const Args& a, const std::string&, std::string*) {
    std::optional<PetCommand> command = PetCommand::Parse(a);
    if (!command) return std::nullopt;
    // The parsed command is copied into the task, because the local optional is gone by the time
    // the task runs.
    return [command = *command](int) {
        CharacterManager* roster = CharacterManager::Ins();
        StaticDataManager* data = StaticDataManager::Ins();
        if (!roster || !data || !data->IsDataLoaded)
            return eng::ScriptStatus::Fail("the room is not populated yet");
        std::string why;
        Character* pet = command.Pet(*roster, &why);
        if (!pet) return eng::ScriptStatus::Fail(why);
        const ServiceClass* row = CharacterManager::FindServiceClass(data->serviceData, command.id);
        if (!row) return eng::ScriptStatus::Fail("no request row with id " + command.id);
        // All checks come before the current bubble is closed, so a command that fails here leaves
        // the pet's bubble as it was.
        if (!command.IsFree(*pet, &why)) return eng::ScriptStatus::Fail(why);
        // A cycle keeps a bubble that is showing; the command asks for this one.
        pet->CloseSpeaking();
        pet->CallSpeaking(true, row);
        // The call's own result is not looked at; a bubble on the pet afterwards is the proof that
        // the request was shown.
        if (!pet->speakingBox)
            return eng::ScriptStatus::Fail("pet " + std::to_string(command.index) + " got no bubble");
        return eng::ScriptStatus::Ok();
    };
}

// Demos and tests touch pets and items wherever they have got to: this pans
// the room to the node first, as a player's swipe would.
std::optional<eng::ScriptRunner::Task> PanTo(const Args& a, const std::string&, std::string*) {
    if (a.size() != 1) return std::nullopt;
    std::string path = a[0];
    return [path](int) {
        TouchControl* touch = TouchControl::Ins();
        if (!touch) return eng::ScriptStatus::Fail("the room is not populated yet");
        eng::GameObject* node = eng::GameObject::Find(path);
        if (!node || !node->activeInHierarchy()) return eng::ScriptStatus::Fail("no active node " + path);
        // Only the node's horizontal position matters. The task reports Ok as soon as the call
        // returns, without checking where the room has got to.
        touch->PanTo(node->transform().position().x);
        return eng::ScriptStatus::Ok();
    };
}

}  // namespace

void WorldCommands::Register() {
    eng::ScriptRunner::Register("speak", "PET_INDEX REQUEST_ID", Speak);
    eng::ScriptRunner::Register("pan-to", "PATH", PanTo);
}

}  // namespace game
