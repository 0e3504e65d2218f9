/*
 * Runs StaticDataManager's loading coroutine against three kinds of content root: the small
 * fixtures, a temporary copy with damaged files, and the shipped content. StartLoading sets the
 * root and starts the coroutine, then the tests step frames, one asset per frame, until
 * IsDataLoaded turns true after the eighth. What was stored is then compared with expected rows,
 * defaults and log messages. The content root is static state shared between tests, so the fixture
 * puts it back after each one.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/platform/TempDir.h"
#include "engine/platform/TextFile.h"
#include "game/data/StaticDataManager.h"
#include "support/EngineTest.h"

using namespace eng;
using game::StaticDataManager;

namespace {

const std::string kFixtures = std::string(PH_SOURCE_DIR) + "/tests/game/data/fixtures";

// Flattens the captured log into one line per entry, so a failed expectation shows which messages
// the loader really wrote.
std::string LogText(const LogCapture& log) {
    std::string text;
    for (auto& e : log.entries()) text += std::string(LogLevelName(e.level)) + ": " + e.text + "\n";
    return text;
}

class StaticDataManagerTest : public testing_support::EngineTest {
protected:
    // The root outlives the manager that used it; without this reset a later test would load from
    // the fixtures or from a temporary directory already removed.
    void TearDown() override {
        StaticDataManager::SetContentRoot(PH_CONTENT_DIR);
        EngineTest::TearDown();
    }
    StaticDataManager* StartLoading(const std::string& root) {
        // The root has to be in place before the coroutine starts, since loading reads its paths
        // from it.
        StaticDataManager::SetContentRoot(root);
        auto* m = GameObject::Create("StaticDataManager")->AddComponent<StaticDataManager>();
        m->StartCoroutine(m->LoadData());
        return m;
    }
};

}  // namespace

TEST_F(StaticDataManagerTest, LoadsOneAssetPerFrameInTheFixedOrderAndFlagsOnlyAfterTheEighth) {
    StaticDataManager* m = StartLoading(kFixtures);
    // The position in this list is the expected loading order, and each check turns true only once
    // its asset is stored. StaticGameData has no list to test for emptiness, so a value set by the
    // fixture serves as its mark.
    const std::vector<std::pair<const char*, std::function<bool()>>> stored = {
        {"PillAndBacterialData", [&] { return !m->pillAndBacteriaData.PillAndBacteriaList.empty(); }},
        {"ServiceData", [&] { return !m->serviceData.ServiceList.empty(); }},
        {"FurnitureData", [&] { return !m->furnitureData.listFurniture.empty(); }},
        {"PetData", [&] { return !m->petData.listPet.empty(); }},
        {"StaticGameData", [&] { return m->staticGameData.velocityPet == 2.5f; }},
        {"PadData", [&] { return !m->padData.PadList.empty(); }},
        {"AudioData", [&] { return !m->audioData.listAudioSFX.empty(); }},
        {"DriveData", [&] { return !m->driveData.listMap.empty(); }},
    };
    // Nine states are checked with eight frames between them. After 3 frames, for example, entries
    // 0 to 2 must be stored and 3 to 7 still empty, so an early, late or swapped load fails by
    // name. Frame 0 shows that starting the coroutine stores nothing yet.
    for (int frame = 0; frame <= 8; ++frame) {
        for (size_t i = 0; i < stored.size(); ++i)
            EXPECT_EQ(stored[i].second(), static_cast<int>(i) < frame)
                << stored[i].first << " after " << frame;
        EXPECT_EQ(m->IsDataLoaded, frame == 8) << "after " << frame << " frames";
        if (frame < 8) Frames(1);
    }
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0) << LogText(log);
}

TEST_F(StaticDataManagerTest, TuningFieldsTheAssetLeavesOutKeepTheirDefaults) {
    StaticDataManager* m = StartLoading(kFixtures);
    Frames(8);
    ASSERT_TRUE(m->IsDataLoaded);
    game::StaticGameData expected;  // the fixture sets only these three
    expected.velocityPet = 2.5f;
    expected.timeTrashTo = 120;
    expected.timeSpeakBoxService = 16;
    // Comparing the whole struct also catches a field that parsing reset to zero; the two checks
    // after it pin default values that a changed default would otherwise alter on both sides at
    // once.
    EXPECT_EQ(m->staticGameData, expected);
    EXPECT_EQ(m->staticGameData.timeTrashFrom, 30);
    EXPECT_EQ(m->staticGameData.numberPetCreatedSpeakBoxTo, 4);
}

TEST_F(StaticDataManagerTest, BadAssetsAreLoggedAndLeftEmptyWhileTheRestLoads) {
    TempDir root;
    // The fixtures are copied so that the damage below never touches the originals.
    std::filesystem::copy(kFixtures + "/data", root / "data", std::filesystem::copy_options::recursive);
    // Three different failures are set up: a file that is absent, JSON that breaks off in the
    // middle, and valid JSON with a value of the wrong type. Each has its own message, and none
    // may stop the frames that follow.
    std::filesystem::remove(root / "data/PetData.json");
    ASSERT_TRUE(TextFile::WriteAtomic(root / "data/PadData.json", "{\"PadList\": ["));
    ASSERT_TRUE(TextFile::WriteAtomic(root / "data/StaticGameData.json", "{\"velocityPet\": \"fast\"}"));

    StaticDataManager* m = StartLoading(root.path());
    Frames(8);
    EXPECT_TRUE(m->IsDataLoaded);
    EXPECT_TRUE(log.Contains("data/PetData.json: file not found at " + root.path() + "/data/PetData.json"))
        << LogText(log);
    EXPECT_TRUE(log.Contains("data/PadData.json: not valid JSON")) << LogText(log);
    EXPECT_TRUE(log.Contains("data/StaticGameData.json: velocityPet: expected a number")) << LogText(log);
    // The catalogue check runs on what did load.
    EXPECT_TRUE(log.Contains("data/PadData.json: PadList: is empty")) << LogText(log);

    EXPECT_TRUE(m->petData.listPet.empty());
    EXPECT_TRUE(m->padData.PadList.empty());
    EXPECT_EQ(m->staticGameData, game::StaticGameData{}) << "a rejected tuning asset is not half applied";
    EXPECT_EQ(m->furnitureData.listFurniture.size(), 1u);
    EXPECT_EQ(m->driveData.listMap.size(), 1u);
}

TEST_F(StaticDataManagerTest, ShippedContentLoadsWithoutAnyProblem) {
    StaticDataManager* m = StartLoading(PH_CONTENT_DIR);
    Frames(8);
    ASSERT_TRUE(m->IsDataLoaded);
    // Warnings count as well as errors, so a catalogue that loads but draws a complaint from the
    // check fails here.
    EXPECT_EQ(log.CountLevel(LogLevel::Error) + log.CountLevel(LogLevel::Warning), 0) << LogText(log);

    // The names the art and world content is built against.
    std::vector<std::string> petIds, furnitureIds, careIds;
    for (auto& p : m->petData.listPet) petIds.push_back(p.id);
    for (auto& f : m->furnitureData.listFurniture) furnitureIds.push_back(f.id);
    for (auto& s : m->serviceData.ServiceList) careIds.push_back(s.id);
    // Whole lists are compared, so order matters too: renaming, adding or moving a row in the
    // content needs the same change here.
    EXPECT_EQ(petIds, (std::vector<std::string>{"pet_cat", "pet_dog", "pet_bunny", "pet_bear", "pet_panda",
                                                "pet_fox"}));
    EXPECT_EQ(furnitureIds,
              (std::vector<std::string>{"fur_cushion", "fur_rocking_horse", "fur_trampoline", "fur_sofa",
                                        "fur_plant", "fur_lamp", "fur_bookshelf", "fur_painting"}));
    EXPECT_EQ(careIds, (std::vector<std::string>{"clear", "eat", "brushteeth", "fever", "nail", "endoscopic",
                                                 "treament"}));
    EXPECT_EQ(m->petData.listPet.front().price, 0);
    EXPECT_EQ(m->furnitureData.listFurniture.front().price, 0);
    EXPECT_EQ(m->padData.PadList.size(), 6u);
    EXPECT_EQ(m->pillAndBacteriaData.PillAndBacteriaList.size(), 5u);
    EXPECT_EQ(m->audioData.listAudioBGM.size(), 2u);
    EXPECT_EQ(m->audioData.listAudioSFX.size(), 39u);
    // Index 38 is the last of the 39 effects; its name carries the same number, so a dropped or
    // inserted clip would shift it.
    EXPECT_EQ(m->audioData.listAudioSFX[38], (AssetRef{AssetKind::Clip, "sfx_38"}));
}

TEST_F(StaticDataManagerTest, DumpShowsEachCatalogueAsTheIdsOfItsRows) {
    StaticDataManager* m = StartLoading(PH_CONTENT_DIR);
    Frames(8);
    ASSERT_TRUE(m->IsDataLoaded);
    nlohmann::json d = Assets::Dump(m->gameObject())["components"]["StaticDataManager"];
    EXPECT_EQ(d["IsDataLoaded"], true);
    EXPECT_EQ(d["petData"].size(), 6u);
    EXPECT_EQ(d["petData"][0], "pet_cat");
    EXPECT_EQ(d["furnitureData"][0], "fur_cushion");
    EXPECT_EQ(d["serviceData"][0], "clear");
    // Three lists are dumped into one array with the services first, which is why index 0 is a
    // care id.
    EXPECT_EQ(d["serviceData"].size(), m->serviceData.ServiceList.size() + m->serviceData.EmojiList.size() +
                                           m->serviceData.FurnitureList.size());
    EXPECT_EQ(d["padData"].size(), 6u);
    EXPECT_EQ(d["pillAndBacteriaData"].size(), 5u);
    EXPECT_TRUE(d["pillAndBacteriaData"][0].is_number());
    // The 2 music tracks and 39 effects share one array, so the first effect sits at index 2.
    EXPECT_EQ(d["audioData"].size(), 41u);
    EXPECT_EQ(d["audioData"][2], "sfx_0") << "music first, then the effects";
    EXPECT_EQ(d["driveData"].size(), m->driveData.listMap.size() + m->driveData.listDecor.size());
    EXPECT_EQ(d["datapath"], "Data/");
}
