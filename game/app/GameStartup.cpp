/*
 * Starts the engine and the game in a fixed order and takes them down again. Register announces
 * components and script commands; Start then sets up the renderer, art, input, sound and save
 * data, and loads the first scene last, so that scene's components find everything before them
 * ready. Changes to preferences, balances and pet looks are passed on to the event stream by
 * handlers attached while the save data opens. Shutdown begins with the world, which uses the
 * devices, and ends with SDL itself.
 */
#include "game/app/GameStartup.h"

#include <SDL.h>

#include "engine/app/EngineCommands.h"
#include "engine/app/EngineModules.h"
#include "engine/app/EventStream.h"
#include "engine/app/InputCommands.h"
#include "engine/audio/AudioDevice.h"
#include "engine/canvas/EventSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/PrefStore.h"
#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"
#include "game/GameModule.h"
#include "game/app/GameCommands.h"
#include "game/data/DynamicDataManager.h"
#include "game/platform/AdsCommands.h"
#include "game/platform/SimulatedAdNetwork.h"

namespace game {
namespace {

// The launch preferences are stored before the handlers are added, so these values cause no "pref"
// event here. The data folder has to be opened first, since the store they go into belongs to it.
void OpenPlayerData(const eng::LaunchOptions& options) {
    DynamicDataManager::OpenDataFolder(options.dataDir);
    for (const auto& [key, value] : options.prefs) DynamicDataManager::Store().SetInt(key, value);
    DynamicDataManager::OnPrefChanged.Add(
        [](const std::string& key, int value) { eng::EventStream::Emit("pref", {{"key", key}, {"value", value}}); });
    DynamicDataManager::OnBalanceChanged.Add(
        [](int coins, int hearts) { eng::EventStream::Emit("balance", {{"coins", coins}, {"hearts", hearts}}); });
    DynamicDataManager::OnPetLookSaved.Add([](const std::string& id, const PetSkinSave& look) {
        eng::EventStream::Emit("look", {{"skinName", id}, {"skinPad", look.skinPad}});
    });
}

}  // namespace

void GameStartup::Register(const eng::LaunchOptions& options) {
    eng::EngineModules::RegisterComponents();
    eng::RegisterEngineCommands();
    eng::RegisterInputCommands(options.screenshotDir.c_str());
    RegisterGameModule();
    GameCommands::Register();
    AdsCommands::Register();
}

// Only the renderer and the first scene can make this return false. It does not undo the steps
// already taken when it fails.
bool GameStartup::Start(const eng::LaunchOptions& options) {
    eng::EngineModules::InstallHooks();

    // Headless shots are compared across machines and builds.
    if (!eng::Renderer::Init({.headless = options.headless,
                              .width = kWindowWidth,
                              .height = kWindowHeight,
                              .portableBlending = options.headless}))
        return false;
    // Missing art is logged but not fatal: the remaining steps still run.
    if (!eng::Atlas::LoadDefault()) eng::Log::Error("The game's art could not be loaded; screens will be blank");
    eng::EventSystem::Init();
    eng::AudioDevice::Init(options.headless);
    OpenPlayerData(options);

    if (!eng::SceneManager::LoadSceneAdditive(kFirstScene)) return false;
    return true;
}

// The world goes first, while physics, sound and the renderer still exist, so objects being
// destroyed can still reach them. The data folder closes after the world for the same reason: a
// component may still read or store a value as it goes.
void GameStartup::Shutdown() {
    eng::World::Reset();
    eng::Physics2D::Shutdown();
    SimulatedAdNetwork::ResetShared();
    eng::EventSystem::Shutdown();
    eng::AudioDevice::Shutdown();
    eng::Renderer::Shutdown();
    DynamicDataManager::CloseDataFolder();
    SDL_Quit();
}

}  // namespace game
