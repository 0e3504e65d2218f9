/*
 * Gives the script runner commands that change the player's progress, and the query that tells it
 * whether a screen is active. A command function checks its arguments and returns a task; the task
 * looks up DynamicDataManager when it runs and fails if there is none.
 */
#include "game/app/GameCommands.h"

#include "engine/app/ScriptRunner.h"
#include "game/app/SoakCommands.h"
#include "game/data/DynamicDataManager.h"
#include "game/ui/CanvasManager.h"

namespace game {
namespace {

using Args = std::vector<std::string>;

// "NumCoin" and "NumHeart" go through their setters (so the bars and their
// callbacks see them), every other key through SaveDataPrefs.
std::optional<eng::ScriptRunner::Task> SetPref(const Args& a, const std::string&, std::string* err) {
    int value = 0;
    // The count is tested first, so a[1] is read only when it exists.
    if (a.size() != 2 || !eng::ScriptRunner::ParseInt(a[1], &value)) {
        *err = "set-pref KEY VALUE (VALUE a 32-bit integer)";
        return std::nullopt;
    }
    std::string key = a[0];
    // Captures copies, because the task may run after the argument list is gone.
    return [key, value](int) {
        DynamicDataManager* data = DynamicDataManager::Ins();
        if (!data) return eng::ScriptStatus::Fail("the player's progress is not loaded yet");
        if (key == DynamicDataManager::NumCoinPrefString)
            data->SetNumCoin(value);
        else if (key == DynamicDataManager::NumHeartPrefString)
            data->SetNumHeart(value);
        else
            data->SaveDataPrefs(key, value);
        return eng::ScriptStatus::Ok();
    };
}

// A pet's look file written as the nail care service writes it.
std::optional<eng::ScriptRunner::Task> SetLook(const Args& a, const std::string&, std::string*) {
    if (a.size() != 2) return std::nullopt;
    PetSkinSave look(a[0], a[1]);
    return [look](int) {
        DynamicDataManager* data = DynamicDataManager::Ins();
        if (!data) return eng::ScriptStatus::Fail("the player's progress is not loaded yet");
        // The look is saved under its own skin name, so the file follows the first argument.
        if (!data->SavePetData(look, look.skinName)) return eng::ScriptStatus::Fail("could not write the look of " + look.skinName);
        return eng::ScriptStatus::Ok();
    };
}

}  // namespace

void GameCommands::Register() {
    eng::ScriptRunner::Register("set-pref", "KEY VALUE", SetPref);
    eng::ScriptRunner::Register("set-look", "SKIN PAD", SetLook);
    SoakCommands::Register();
    // Without a canvas the answer is false, the same as for an inactive screen, so a wait is
    // simply not met yet.
    eng::ScriptRunner::SetScreenQuery([](const std::string& id) {
        CanvasManager* canvas = CanvasManager::Ins();
        return canvas && canvas->IsScreenActive(id);
    });
}

}  // namespace game
