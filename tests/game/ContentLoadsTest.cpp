/*
 * Loads each JSON file under the content root's ui, prefabs and scenes folders and expects an
 * object from each. NamesUnder turns the files into load names, the test instantiates them one at
 * a time, and World::Reset clears the world between them. A failure prints the loader's own error,
 * or the logged errors for scenes.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/SceneManager.h"
#include "game/GameModule.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class ContentLoadsTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Assets::Reset();
        // Back to the engine's resolvers (sprites, clips, skeletons) after the reset.
        EngineModules::RegisterComponents();
        // Runs again for each test because the reset above clears what was registered before.
        game::RegisterGameModule();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Assets::Reset();
    }

    // "world/Pet" for <content>/prefabs/world/Pet.json, for every JSON file under the folder.
    static std::vector<std::string> NamesUnder(const std::string& folder) {
        std::vector<std::string> names;
        std::filesystem::path root = std::filesystem::path(Assets::ContentRoot()) / folder;
        // A missing folder gives an empty list, so its loop in the test checks nothing and passes.
        if (!std::filesystem::exists(root)) return names;
        for (auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            names.push_back(
                std::filesystem::relative(entry.path(), root).replace_extension().generic_string());
        }
        return names;
    }

    std::string LoggedErrors() const {
        std::string text;
        for (auto& e : log.entries())
            if (e.level == LogLevel::Error) text += e.text + "\n";
        return text;
    }
};

}  // namespace

TEST_F(ContentLoadsTest, EveryLayoutPrefabAndSceneUnderContentLoads) {
    for (const std::string& id : NamesUnder("ui")) {
        std::string error;
        EXPECT_NE(Assets::InstantiateLayout("UI/" + id, nullptr, &error), nullptr) << error;
        World::Reset();
    }
    for (const std::string& path : NamesUnder("prefabs")) {
        std::string error;
        EXPECT_NE(Assets::InstantiateLayout("prefab:" + path, nullptr, &error), nullptr) << error;
        World::Reset();
    }
    for (const std::string& name : NamesUnder("scenes")) {
        // Scene loading returns no error text, so the log is emptied first; LoggedErrors then
        // reports this scene's errors alone.
        log.Clear();
        EXPECT_NE(SceneManager::LoadSceneAdditive(name), nullptr) << LoggedErrors();
        World::Reset();
    }
}
