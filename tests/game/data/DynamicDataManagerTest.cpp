/*
 * Runs DynamicDataManager on a real preference store and real look files in a temp folder. The
 * folder is opened before any manager exists; Start() then creates one and loads it, and Restart()
 * destroys it and reopens the folder so that a later manager reads what was kept. The store and
 * two of the events are static and outlive a manager, so they are closed or cleared separately.
 * The tests cover balances and their announcements, the mending of stored numbers at load, and the
 * repair of look files for owned pets.
 */
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/PrefStore.h"
#include "engine/platform/TempDir.h"
#include "engine/platform/TextFile.h"
#include "game/data/DynamicDataManager.h"
#include "game/data/PetData.h"
#include "game/data/StaticDataManager.h"
#include "support/EngineTest.h"

using namespace eng;
using game::DynamicDataManager;
using game::PetSkinSave;

namespace {

// Fills in only what these tests use: the id is the preference key for the pet's count, and the
// skin gives the look file's name, cat.txt, and the look a repair puts back.
game::PetClass CatalogueCat() {
    game::PetClass cat;
    cat.name = "Cat";
    cat.id = "pet_cat";
    cat.skin = PetSkinSave("cat", "hearts");
    return cat;
}

class DynamicDataManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DynamicDataManager::OpenDataFolder(dir.path());
    }
    void TearDown() override {
        EngineTest::TearDown();
        // These events are static, and the handlers the tests add capture local variables by
        // reference, so none may stay attached after its test.
        DynamicDataManager::OnPrefChanged.Clear();
        DynamicDataManager::OnBalanceChanged.Clear();
        DynamicDataManager::CloseDataFolder();
    }
    // A fresh run of the game on the same data folder.
    DynamicDataManager* Start() {
        // Loads at once. A test that must listen to the manager's own events during the load has
        // to create the component itself.
        auto* m = GameObject::Create("DynamicDataManager")->AddComponent<DynamicDataManager>();
        m->LoadData();
        return m;
    }
    // Leaves no manager behind: the caller's pointer is dead afterwards, and a new one has to be
    // created. The frame lets the destruction take effect before the store is closed.
    void Restart(DynamicDataManager* m) {
        GameObject::Destroy(&m->gameObject());
        Frames(1);
        DynamicDataManager::CloseDataFolder();
        DynamicDataManager::OpenDataFolder(dir.path());
    }
    // Reads the file without going through the manager, so a test sees what is really in the
    // folder.
    std::optional<std::string> PetFile(const std::string& skin) {
        return TextFile::ReadAll(dir / (skin + ".txt"));
    }

    TempDir dir;
};

}  // namespace

TEST_F(DynamicDataManagerTest, FreshInstallStartsWithNothing) {
    DynamicDataManager* m = Start();
    EXPECT_TRUE(m->IsDataLoaded);
    EXPECT_EQ(m->NumCoin(), 0);
    EXPECT_EQ(m->NumHeart(), 0);
    EXPECT_FALSE(m->IsOwned("fur_sofa"));
    // A key that was never written reads as 0.
    EXPECT_EQ(m->LoadDataPrefs("rate"), 0);
}

TEST_F(DynamicDataManagerTest, BalancesFlagsAndLooksSurviveARestart) {
    DynamicDataManager* m = Start();
    m->SetNumCoin(120);
    m->SetNumHeart(7);
    m->SaveDataPrefs("fur_sofa", 1);
    // For a pet the number is a count, here two dogs; for furniture, 1 marks the piece as owned.
    m->SaveDataPrefs("pet_dog", 2);
    m->SaveDataPrefs("rate", 1);
    ASSERT_TRUE(m->SavePetData(PetSkinSave("dog", "stars"), "dog"));
    Restart(m);

    int changes = 0;
    // Start() would load before the handlers below are attached, and a wrong notification during
    // the load would go unnoticed.
    m = GameObject::Create("DynamicDataManager")->AddComponent<DynamicDataManager>();
    m->OnNumCoinChange += [&] { ++changes; };
    m->OnNumHeartChange += [&] { ++changes; };
    m->LoadData();
    EXPECT_EQ(changes, 0) << "loading is no change";
    EXPECT_EQ(m->NumCoin(), 120);
    EXPECT_EQ(m->NumHeart(), 7);
    EXPECT_TRUE(m->IsOwned("fur_sofa"));
    EXPECT_FALSE(m->IsOwned("fur_lamp"));
    EXPECT_EQ(m->LoadDataPrefs("pet_dog"), 2);
    EXPECT_EQ(m->LoadDataPrefs("rate"), 1);
    EXPECT_EQ(m->LoadPetData("dog"), R"({"skinName":"dog","skinPad":"stars"})");
}

TEST_F(DynamicDataManagerTest, NegativeBalanceIsRefusedWithoutAnyCallback) {
    DynamicDataManager* m = Start();
    using Setter = void (DynamicDataManager::*)(int);
    using Getter = int (DynamicDataManager::*)() const;
    // Lets coins and hearts go through the same steps. The event is held by reference, so a
    // handler added here sits on the manager itself.
    struct Balance {
        const char* key;
        Setter set;
        Getter get;
        Event<>& changed;
    };
    for (const Balance& b : {Balance{"NumCoin", &DynamicDataManager::SetNumCoin, &DynamicDataManager::NumCoin,
                                     m->OnNumCoinChange},
                             Balance{"NumHeart", &DynamicDataManager::SetNumHeart,
                                     &DynamicDataManager::NumHeart, m->OnNumHeartChange}}) {
        int changes = 0, prefWrites = 0, balanceEvents = 0;
        b.changed += [&] { ++changes; };
        DynamicDataManager::OnPrefChanged += [&](const std::string&, int) { ++prefWrites; };
        DynamicDataManager::OnBalanceChanged += [&](int, int) { ++balanceEvents; };

        (m->*b.set)(50);
        (m->*b.set)(50);  // the same value still counts as a change
        EXPECT_EQ(changes, 2) << b.key;
        // Drops what was logged so far, so the one warning counted below belongs to the refused
        // value.
        log.Clear();
        (m->*b.set)(-1);
        EXPECT_EQ((m->*b.get)(), 50) << b.key;
        // The refusal must leave the stored number alone too, not just the one in memory.
        EXPECT_EQ(DynamicDataManager::Store().GetInt(b.key), 50) << b.key;
        EXPECT_EQ(changes, 2) << b.key;
        EXPECT_EQ(prefWrites, 2) << b.key;
        EXPECT_EQ(balanceEvents, 2) << b.key;
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1) << b.key;
        // The handlers capture counters of this round, which end with it; left attached, they
        // would be called in the next round.
        DynamicDataManager::OnPrefChanged.Clear();
        DynamicDataManager::OnBalanceChanged.Clear();
    }
}

TEST_F(DynamicDataManagerTest, WritesAreAnnouncedForTheEventStream) {
    DynamicDataManager* m = Start();
    std::vector<std::pair<std::string, int>> prefs;
    std::vector<std::pair<int, int>> balances;
    DynamicDataManager::OnPrefChanged += [&](const std::string& k, int v) { prefs.emplace_back(k, v); };
    DynamicDataManager::OnBalanceChanged +=
        [&](int coins, int hearts) { balances.emplace_back(coins, hearts); };
    m->SetNumCoin(30);
    m->SetNumHeart(4);
    m->SaveDataPrefs("fur_lamp", 1);
    EXPECT_EQ(prefs,
              (std::vector<std::pair<std::string, int>>{{"NumCoin", 30}, {"NumHeart", 4}, {"fur_lamp", 1}}));
    // Each entry carries both balances as they stand after the write: 30 coins with 0 hearts, then
    // 30 with 4. The furniture write adds a preference entry but no balance entry.
    EXPECT_EQ(balances, (std::vector<std::pair<int, int>>{{30, 0}, {30, 4}}));
}

TEST_F(DynamicDataManagerTest, PetFileSavedTwiceHoldsOnlyTheSecondLook) {
    DynamicDataManager* m = Start();
    // The first look is the longer one on purpose: a write that did not shorten the file would
    // leave the end of the old text behind the new.
    ASSERT_TRUE(m->SavePetData(PetSkinSave("bunny", "flowers-and-more-flowers"), "bunny"));
    ASSERT_TRUE(m->SavePetData(PetSkinSave("bunny", "dots"), "bunny"));
    EXPECT_EQ(PetFile("bunny"), R"({"skinName":"bunny","skinPad":"dots"})");
}

TEST_F(DynamicDataManagerTest, MissingPetFileIsReportedWithItsPath) {
    DynamicDataManager* m = Start();
    EXPECT_EQ(m->LoadPetData("fox"), std::nullopt);
    EXPECT_TRUE(log.Contains("Save file not found in " + dir.path() + "/fox.txt"));
}

TEST_F(DynamicDataManagerTest, SkinNamesCannotReachOutsideTheDataFolder) {
    DynamicDataManager* m = Start();
    // The skin name becomes a file name, so this one would land beside the data folder. The save
    // must report failure and write nothing there.
    EXPECT_FALSE(m->SavePetData(PetSkinSave("x", "y"), "../escaped"));
    EXPECT_FALSE(TextFile::Exists(dir.path() + "/../escaped.txt"));
    EXPECT_EQ(m->LoadPetData("../escaped"), std::nullopt);
}

TEST_F(DynamicDataManagerTest, StoredBalancesAndPetCountsAreMendedWhenRead) {
    // In place before the manager loads, so that pet_cat is known as a pet and its count can be
    // checked.
    auto* catalogue = GameObject::Create("StaticDataManager")->AddComponent<game::StaticDataManager>();
    catalogue->petData.listPet = {CatalogueCat()};
    struct Case {
        const char* key;
        int stored, loaded;
    };
    // The largest int is a valid balance and stays as it is, but as a number of cats it is cut to
    // kMaxPetsOfAKind. Negative values become 0 for both.
    const int kMax = std::numeric_limits<int>::max();
    const Case cases[] = {
        {"NumCoin", -5, 0},
        {"NumHeart", std::numeric_limits<int>::min(), 0},
        {"NumCoin", kMax, kMax},
        {"pet_cat", kMax, DynamicDataManager::kMaxPetsOfAKind},
        {"pet_cat", -3, 0},
        {"pet_cat", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        // Written straight to the store, because the manager's setters refuse negative balances.
        DynamicDataManager::Store().SetInt(c.key, c.stored);
        log.Clear();
        DynamicDataManager* m = Start();
        // The mended number is written back, so the next load finds nothing to mend.
        EXPECT_EQ(DynamicDataManager::Store().GetInt(c.key), c.loaded);
        // A message appears only when the number changed: 2 stays 2 and logs nothing.
        EXPECT_EQ(log.Contains("mended to"), c.stored != c.loaded);
        if (c.key == std::string("NumCoin")) {
            EXPECT_EQ(m->NumCoin(), c.loaded);
        }
        GameObject::Destroy(&m->gameObject());
        Frames(1);
        // Clears the keys once the manager is gone, so the next case starts with its own key
        // alone.
        DynamicDataManager::Store().DeleteAll();
    }
}

TEST_F(DynamicDataManagerTest, EarningsStopAtTheLargestBalanceAndADebtNoLongerBlocksPayments) {
    // Stored before the load, which turns -40 into 0. Adding 25 then gives 25, not -15, and taking
    // 30 would give -5, so it is refused and 25 remains.
    DynamicDataManager::Store().SetInt("NumCoin", -40);
    DynamicDataManager* m = Start();
    m->AddNumCoin(25);
    EXPECT_EQ(m->NumCoin(), 25) << "a stored debt was mended to 0 at load";
    m->AddNumCoin(-30);
    EXPECT_EQ(m->NumCoin(), 25) << "spending below zero is refused";

    const int kMax = std::numeric_limits<int>::max();
    // A sum too large for an int stops at the maximum instead of wrapping to a negative number.
    // Earnings are thus cut to fit, while overspending is refused whole.
    m->SetNumCoin(kMax);
    m->AddNumCoin(1);
    m->SetNumHeart(kMax - 1);
    m->AddNumHeart(kMax);
    EXPECT_EQ(m->NumCoin(), kMax);
    EXPECT_EQ(m->NumHeart(), kMax);
    EXPECT_EQ(DynamicDataManager::Store().GetInt("NumHeart"), kMax);
}

TEST_F(DynamicDataManagerTest, OwnedPetWithAnUnusableLookFileGetsItsCatalogueLookBack) {
    struct Case {
        const char* what;
        std::optional<std::string> file;  // nothing: no file at all
        bool repaired;
    };
    // Valid JSON is not enough: the dog's look is well formed but unusable for the cat, as its
    // skinName differs. The pad design may differ from the catalogue's, since the player can paint
    // it, so "rainbow" must survive.
    const Case cases[] = {
        {"missing file", std::nullopt, true},
        {"truncated file", R"({"skinName":"cat","ski)", true},
        {"other JSON", R"({"level":3,"coins":[1,2]})", true},
        {"a list", "[\"cat\",\"hearts\"]", true},
        {"another pet's look", R"({"skinName":"dog","skinPad":"dots"})", true},
        {"empty file", "", true},
        {"a number beyond any double", R"({"skinName":"cat","skinPad":"hearts","x":1e999})", true},
        {"a painted design is kept", R"({"skinName":"cat","skinPad":"rainbow"})", false},
    };
    auto* catalogue = GameObject::Create("StaticDataManager")->AddComponent<game::StaticDataManager>();
    catalogue->petData.listPet = {CatalogueCat()};
    const std::string path = dir / "cat.txt";

    for (const Case& c : cases) {
        // The round before left a usable cat.txt, which would hide the missing-file case. Removing
        // a file that is not there is no error.
        std::filesystem::remove(path);
        if (c.file) {
            ASSERT_TRUE(TextFile::WriteAtomic(path, *c.file)) << c.what;
        }
        // Repairs are made for owned pets only, so the cat needs a count above 0.
        DynamicDataManager::Store().SetInt("pet_cat", 1);
        log.Clear();

        DynamicDataManager* m = Start();
        std::string expected = c.repaired ? R"({"skinName":"cat","skinPad":"hearts"})" : *c.file;
        // A usable file must come through the load unchanged, to the byte.
        EXPECT_EQ(PetFile("cat"), expected) << c.what;
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), c.repaired ? 1 : 0) << c.what;
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 0) << c.what;
        // The dereference holds because expected is a complete look in both branches.
        EXPECT_EQ(m->LoadPetLook(CatalogueCat()), *PetSkinSave::FromJson(expected)) << c.what;
        GameObject::Destroy(&m->gameObject());
        Frames(1);
    }
}

TEST_F(DynamicDataManagerTest, PetsNotOwnedGetNoLookFile) {
    auto* catalogue = GameObject::Create("StaticDataManager")->AddComponent<game::StaticDataManager>();
    catalogue->petData.listPet = {CatalogueCat()};
    // The store has no pet_cat entry, so the count is 0; the repair of missing files must not
    // create one for a pet the player lacks.
    Start();
    EXPECT_FALSE(TextFile::Exists(dir / "cat.txt"));
}
