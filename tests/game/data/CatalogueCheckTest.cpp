/*
 * Loads the content catalogues, then breaks one rule at a time in the loaded data and compares the
 * checker's whole report with the single line expected for it. The fixture runs
 * StaticDataManager's load coroutine, and the test edits that manager's data in place. Copies
 * taken before the first edit are put back ahead of each case, so the cases do not depend on one
 * another. Since the full report is compared, an edit that trips a second rule fails as well.
 */
#include <functional>
#include <string>
#include <vector>

#include "game/data/CatalogueCheck.h"
#include "game/data/StaticDataManager.h"
#include "support/EngineTest.h"

using namespace eng;
using game::CatalogueCheck;
using game::StaticDataManager;

namespace {

// Ends every line with a newline, so a report without problems becomes the empty string and a
// one-line report equals the expected text plus "\n".
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += l + "\n";
    return out;
}

class CatalogueCheckTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to come before the load starts, so that the rows are read from the folder the build
        // passes in PH_CONTENT_DIR.
        StaticDataManager::SetContentRoot(PH_CONTENT_DIR);
        data = GameObject::Create("StaticDataManager")->AddComponent<StaticDataManager>();
        data->StartCoroutine(data->LoadData());
        Frames(8);
        // The load is a coroutine and needs frames to finish. If eight were not enough, this fatal
        // failure in SetUp keeps the test body from running on half-loaded data.
        ASSERT_TRUE(data->IsDataLoaded);
    }
    StaticDataManager* data = nullptr;
};

}  // namespace

TEST_F(CatalogueCheckTest, EachBrokenRuleIsReportedWithItsRow) {
    struct Case {
        const char* what;
        // Changes the loaded data in place and should break one rule only; expected is then the
        // entire report without its last newline.
        std::function<void(StaticDataManager&)> edit;
        std::string expected;
    };
    // Row numbers and ids below are those of the content files, so reordering or renaming rows
    // there changes the expected text. For example, giving listFurniture[6] the id "pet_dog"
    // collides with listPet[1], and the report is made on the furniture row and names the pet row
    // as the other holder.
    const Case cases[] = {
        {"pet and furniture share an id", [](auto& d) { d.furnitureData.listFurniture[6].id = "pet_dog"; },
         "data/FurnitureData.json: listFurniture[6] (pet_dog): id \"pet_dog\" is also the id of "
         "data/PetData.json listPet[1] (pet_dog)"},
        {"id is a fixed preference key", [](auto& d) { d.petData.listPet[3].id = "NumCoin"; },
         "data/PetData.json: listPet[3] (NumCoin): id \"NumCoin\" is a preference key the game already uses"},
        {"unknown pet kind", [](auto& d) { d.petData.listPet[0].skin.skinName = "dragon"; },
         "data/PetData.json: listPet[0] (pet_cat): skin.skinName \"dragon\" is not a pet kind (cat, dog, "
         "bunny, "
         "bear, panda, fox)"},
        {"two pets on one look file", [](auto& d) { d.petData.listPet[4].skin.skinName = "dog"; },
         "data/PetData.json: listPet[4] (pet_panda): skin.skinName \"dog\" is used by listPet[1] too"},
        {"unknown pad design", [](auto& d) { d.petData.listPet[2].skin.skinPad = "glitter"; },
         "data/PetData.json: listPet[2] (pet_bunny): skin.skinPad \"glitter\" is not a design of "
         "data/PadData.json"},
        {"furniture without a template",
         [](auto& d) { d.furnitureData.listFurniture[5].objectTemplate = {}; },
         "data/FurnitureData.json: listFurniture[5] (fur_lamp): objectTemplate is empty"},
        {"decoration offered to pets", [](auto& d) { d.furnitureData.listFurniture[4].isPub = true; },
         "data/FurnitureData.json: listFurniture[4] (fur_plant): objectTemplate \"prefab:furniture/Plant\" is a "
         "Decor, which pets cannot play on, but isPub is true"},
        {"wish for a piece that does not exist",
         [](auto& d) { d.serviceData.FurnitureList[0].id = "fur_throne"; },
         "data/ServiceData.json: FurnitureList[0] (fur_throne): id names no piece of "
         "data/FurnitureData.json"},
        {"care service nobody can open", [](auto& d) { d.serviceData.ServiceList[1].id = "haircut"; },
         "data/ServiceData.json: ServiceList[1] (haircut): id names no care service (clear, eat, brushteeth, "
         "fever, nail, endoscopic, treament)"},
        {"mood in the care list",
         [](auto& d) { d.serviceData.ServiceList[0].serviceType = game::ServiceType::emoji; },
         "data/ServiceData.json: ServiceList[0] (clear): serviceType must be \"service\" in ServiceList"},
        {"paw pads short of pictures", [](auto& d) { d.padData.PadList[1].sprPad.pop_back(); },
         "data/PadData.json: PadList[1] (stars): sprPad holds 4 pictures, the paw has 5 pads"},
        {"too few pills", [](auto& d) { d.pillAndBacteriaData.PillAndBacteriaList.resize(2); },
         "data/PillAndBacterialData.json: PillAndBacteriaList: holds 2 rows, the endoscopy needs at least 3"},
        {"sound list short of the played indices", [](auto& d) { d.audioData.listAudioSFX.resize(30); },
         "data/AudioData.json: listAudioSFX: holds 30 entries, the game's sound effects needs 39"},
        {"scenery template that does not exist",
         [](auto& d) { d.driveData.listDecor[1].name = "minigames/drive/Scenery9"; },
         "data/DriveData.json: listDecor[1]: template \"prefab:minigames/drive/Scenery9\" does not resolve: "
         "missing prefab \"minigames/drive/Scenery9\""},
        {"road template that does not exist", [](auto& d) { d.driveData.listMap[0].name = "minigames/Road"; },
         "data/DriveData.json: listMap[0]: template \"prefab:minigames/Road\" does not resolve: "
         "missing prefab \"minigames/Road\""},
        {"shop picture that does not exist",
         [](auto& d) { d.furnitureData.listFurniture[2].objectUI.name = "furniture/ThroneUI"; },
         "data/FurnitureData.json: listFurniture[2] (fur_trampoline): objectUI \"prefab:furniture/ThroneUI\" does "
         "not resolve: missing prefab \"furniture/ThroneUI\""},
        {"pets that never move", [](auto& d) { d.staticGameData.velocityPet = 0; },
         "data/StaticGameData.json: velocityPet: must be above 0"},
    };

    // One copy for each section that a case edits. A case that touches a further section needs a
    // copy here and a line in the restore below, or its damage would carry over into the cases
    // after it.
    const auto pristinePets = data->petData;
    const auto pristineFurniture = data->furnitureData;
    const auto pristineServices = data->serviceData;
    const auto pristinePads = data->padData;
    const auto pristinePills = data->pillAndBacteriaData;
    const auto pristineAudio = data->audioData;
    const auto pristineTuning = data->staticGameData;
    const auto pristineDrive = data->driveData;
    // The unedited content must give an empty report. Otherwise its own problems would be mixed
    // into each case's report and every comparison would fail for the wrong reason, so the test
    // stops here.
    ASSERT_EQ(Joined(CatalogueCheck::Run(*data, CatalogueCheck::KnownPetKinds())), "");

    for (const Case& c : cases) {
        // Everything is restored before the edit, not only the section about to change: the pad
        // design case edits listPet[2] right after another case gave listPet[4] the dog's look,
        // and without this both lines would be reported.
        data->petData = pristinePets;
        data->furnitureData = pristineFurniture;
        data->serviceData = pristineServices;
        data->padData = pristinePads;
        data->pillAndBacteriaData = pristinePills;
        data->audioData = pristineAudio;
        data->staticGameData = pristineTuning;
        data->driveData = pristineDrive;
        c.edit(*data);
        EXPECT_EQ(Joined(CatalogueCheck::Run(*data, CatalogueCheck::KnownPetKinds())), c.expected + "\n")
            << c.what;
    }
}
