// The preference store's file as a damaged disk may leave it: opened, read,
// mended by the progress loader, then written to.
#include <filesystem>

#include "engine/platform/PrefStore.h"
#include "game/data/DynamicDataManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool init = (fuzzing::InitEngineOnce(), true);
    (void)init;
    const std::string dir = fuzzing::Scratch() + "/prefs";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    fuzzing::WriteFile(dir + "/" + eng::PrefStore::kFileName, fuzzing::Text(data, size));
    game::DynamicDataManager::OpenDataFolder(dir);
    auto* progress = eng::GameObject::Create("DynamicDataManager")->AddComponent<game::DynamicDataManager>();
    progress->LoadData();
    progress->AddNumCoin(progress->NumCoin());
    game::DynamicDataManager::Store().SetInt("pet_cat", 1);
    eng::World::Reset();
    game::DynamicDataManager::CloseDataFolder();
    return 0;
}
