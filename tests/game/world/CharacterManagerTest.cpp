/*
 * Exercises the roster of pets in a test room: which service rows it draws, which pets speak, how
 * owned and extra pets are loaded, and when litter drops. Drawn rows are recorded in
 * listServiceCalled, and clearing that list starts a new cycle. The speech and litter routine
 * tests set timings in staticGameData, start a roster coroutine by hand and step time to just
 * before and just after its due moment.
 */
#include <map>
#include <set>
#include <sstream>

#include "engine/app/AppServices.h"
#include "engine/app/ScriptRunner.h"
#include "engine/platform/TextFile.h"
#include "game/world/RoomFixture.h"

using namespace eng;
using game::Character;
using game::ServiceClass;
using game::ServiceType;
using room_test::Row;

namespace {

class CharacterManagerTest : public room_test::RoomFixture {
protected:
    // Draws of one cycle until the catalogue runs dry.
    std::vector<std::string> DrawCycle() {
        // A cleared record makes the rows available again. Each draw then takes its row out of the
        // cycle, until GetRandomServiceClass answers with an empty id; without that answer the
        // loop would not end.
        roster->listServiceCalled.clear();
        std::vector<std::string> ids;
        for (;;) {
            ServiceClass row = roster->GetRandomServiceClass();
            if (row.id.empty()) return ids;
            ids.push_back(row.id);
        }
    }
    // Clearing before each draw puts the whole catalogue back, so the tallies follow the weights;
    // in one unbroken cycle a row would come up just once.
    std::map<std::string, int> Counts(int draws) {
        std::map<std::string, int> n;
        for (int i = 0; i < draws; ++i) {
            roster->listServiceCalled.clear();
            ++n[roster->GetRandomServiceClass().id];
        }
        return n;
    }
};

TEST_F(CharacterManagerTest, OneCycleNeverHandsOutARowTwiceAndTheNextMayAgain) {
    // The clear row counted below is not set here: it comes with the fixture's data.
    data->serviceData.EmojiList = {Row("a", ServiceType::emoji, 5), Row("b", ServiceType::emoji, 5),
                                   Row("c", ServiceType::emoji, 5), Row("zero", ServiceType::emoji, 0)};
    for (int cycle = 0; cycle < 50; ++cycle) {
        std::vector<std::string> ids = DrawCycle();
        std::set<std::string> distinct(ids.begin(), ids.end());
        EXPECT_EQ(ids.size(), 4u) << "clear, a, b and c, each once";
        EXPECT_EQ(distinct.size(), ids.size());
        EXPECT_EQ(distinct.count("zero"), 0u) << "weight 0 is never drawn";
    }
    roster->listServiceCalled.clear();
    data->serviceData = {};
    ServiceClass empty = roster->GetRandomServiceClass();
    EXPECT_TRUE(empty.id.empty());
    EXPECT_EQ(empty.serviceType, ServiceType::service);
    EXPECT_TRUE(roster->listServiceCalled.empty()) << "the empty row is not recorded";
}

TEST_F(CharacterManagerTest, DrawsFollowTheWeightsAndOnlyOwnedFurnitureIsWished) {
    // The weights that count are 1 + 3 + 4 = 8. Were the unowned sofa included, the sum would be
    // 12 and clear would come up 1/12 = 0.083 of the time instead of 0.125, outside the 0.03
    // allowed.
    data->serviceData.ServiceList = {Row("clear", ServiceType::service, 1)};
    data->serviceData.EmojiList = {Row("happy", ServiceType::emoji, 3)};
    data->serviceData.FurnitureList = {Row("fur_sofa", ServiceType::furniture, 4),
                                       Row("fur_lamp", ServiceType::furniture, 4)};
    progress->SaveDataPrefs("fur_lamp", 1);
    std::map<std::string, int> n = Counts(4000);
    EXPECT_EQ(n["fur_sofa"], 0) << "not owned";
    EXPECT_NEAR(n["clear"] / 4000.0, 1.0 / 8, 0.03);
    EXPECT_NEAR(n["happy"] / 4000.0, 3.0 / 8, 0.03);
    EXPECT_NEAR(n["fur_lamp"] / 4000.0, 4.0 / 8, 0.03);
}

TEST_F(CharacterManagerTest, SpeechCycleGivesFreePetsDistinctBubblesAndKeepsShownOnes) {
    data->serviceData.EmojiList = {Row("a", ServiceType::emoji, 5), Row("b", ServiceType::emoji, 5),
                                   Row("c", ServiceType::emoji, 5)};
    data->staticGameData.timeSpeakBoxFrom = 3;
    data->staticGameData.timeSpeakBoxTo = 4;  // a cycle every 3 s
    // Three pets are free, so a count of 3 or 4 takes in all of them.
    data->staticGameData.numberPetCreatedSpeakBoxFrom = 3;
    data->staticGameData.numberPetCreatedSpeakBoxTo = 4;
    data->staticGameData.timeSpeakBoxEmoji = 10;  // bubbles outlive a cycle
    std::vector<Character*> pets = {AddPet({-3, -7}), AddPet({0, -7}), AddPet({3, -7})};
    Character* busy = AddPet({6, -7});
    busy->IdlePlayingService();
    roster->StartCoroutine(roster->CallSpeakingCharacter());

    // Frames last 1/60 s: 175 of them stop at 2.92 s, short of the cycle at 3 s, and 10 more reach
    // 3.08 s.
    Frames(175);  // 2.92 s
    for (Character* pet : pets) EXPECT_EQ(pet->speakingBox, nullptr);
    Frames(10);
    std::set<std::string> shown;
    std::map<Character*, game::SpeakingBox*> boxes;
    for (Character* pet : pets) {
        ASSERT_NE(pet->speakingBox, nullptr);
        shown.insert(pet->speakingBox->IdService);
        boxes[pet] = pet->speakingBox;
    }
    EXPECT_EQ(shown.size(), 3u) << "no two pets show the same row in one cycle";
    EXPECT_EQ(busy->speakingBox, nullptr) << "only free pets speak";

    // This reaches about 6.1 s, past the second cycle but before the first bubbles run out at
    // about 13 s. Pointers are compared rather than ids, as a new box could show the same row.
    Seconds(3);  // the next cycle picks the same pets, who keep their bubbles
    for (Character* pet : pets) EXPECT_EQ(pet->speakingBox, boxes[pet]);
}

TEST_F(CharacterManagerTest, SpeakersAreAllFreePetsOrADrawWithoutRepeats) {
    std::vector<Character*> two = {AddPet({0, -7}), AddPet({2, -7})};
    EXPECT_EQ(game::CharacterManager::ChooseSpeakers(two, 3), two);
    std::vector<Character*> five = two;
    for (int i = 0; i < 3; ++i) five.push_back(AddPet({-2.0f - i, -7}));
    for (int i = 0; i < 20; ++i) {
        std::vector<Character*> chosen = game::CharacterManager::ChooseSpeakers(five, 2);
        ASSERT_EQ(chosen.size(), 2u);
        EXPECT_NE(chosen[0], chosen[1]);
    }
}

TEST_F(CharacterManagerTest, ExtraPetsCrowdTheRoomPastTheCapWithoutBeingStored) {
    progress->SaveDataPrefs("pet_cat", 1);
    // One cat is owned in each case, so the total is 1 plus the extras: 13 gives 14, -4 counts as
    // 0, and 5000 is held to kMostExtraPets.
    struct Case {
        int asked;
        size_t pets;
    } const cases[] = {{0, 1}, {13, 14}, {-4, 1}, {5000, 1 + game::CharacterManager::kMostExtraPets}};
    for (const Case& c : cases) {
        // The last case's pets go first; left in the list they would be counted again.
        for (Character* pet : roster->listCharacter) GameObject::Destroy(&pet->gameObject());
        roster->listCharacter.clear();
        AppServices::settings().Set("debug.extra_pets", c.asked);
        roster->LoadCharacter(manager->CreateCharacterPos);
        ASSERT_EQ(roster->listCharacter.size(), c.pets) << c.asked;
        std::set<std::string> kinds;
        for (Character* pet : roster->listCharacter) kinds.insert(pet->petSkinSave.skinName);
        EXPECT_EQ(kinds.size(), std::min<size_t>(c.pets, data->petData.listPet.size())) << "kinds in turn";
    }
    // The setting lives outside the fixture, so it is put back to 0.
    AppServices::settings().Set("debug.extra_pets", 0);
    for (const game::PetClass& row : data->petData.listPet)
        EXPECT_EQ(progress->LoadDataPrefs(row.id), row.id == "pet_cat" ? 1 : 0) << row.id;
}

TEST_F(CharacterManagerTest, OwnedPetsComeBackWithTheirLooksAndNewOnesArriveHidden) {
    // The count is kept under the row id pet_cat but the look under the skin name cat, so both
    // cats come back with the one saved look.
    progress->SaveDataPrefs("pet_cat", 2);
    ASSERT_TRUE(progress->SavePetData({"cat", "stars"}, "cat"));
    roster->LoadCharacter(manager->CreateCharacterPos);
    ASSERT_EQ(roster->listCharacter.size(), 2u);
    const Vec3 home = manager->CreateCharacterPos->transform().position();
    for (Character* pet : roster->listCharacter) {
        EXPECT_EQ(pet->petSkinSave, (game::PetSkinSave{"cat", "stars"}));
        EXPECT_EQ(pet->transform().localScale(), (Vec3{1, 1, 1}));
        EXPECT_EQ(pet->transform().parent(), &manager->Map->transform());
        EXPECT_LT(Vec3::Distance(pet->transform().position(), home), 3.0f) << "they arrive about the spawn point";
    }
    EXPECT_GT(Vec3::Distance(roster->listCharacter[0]->transform().position(),
                             roster->listCharacter[1]->transform().position()),
              1.0f)
        << "side by side, not stacked";

    // A new pet stands at scale 0 until SetupSkinCharacter finds its row. The unknown id leaves it
    // hidden; pet_dog gives it the dog look, shows it and saves that look as JSON.
    Character* arriving = roster->CreateCharacter({5, -7, 0});
    EXPECT_EQ(arriving->transform().localScale(), (Vec3{0, 0, 0}));
    EXPECT_EQ(roster->GetListCharacterFree().size(), 3u) << "a hidden pet counts as free";
    roster->SetupSkinCharacter("pet_nobody", arriving);
    EXPECT_EQ(arriving->transform().localScale(), (Vec3{0, 0, 0}));
    roster->SetupSkinCharacter("pet_dog", arriving);
    EXPECT_EQ(arriving->transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(arriving->petSkinSave, (game::PetSkinSave{"dog", "dots"}));
    EXPECT_EQ(progress->LoadPetData("dog"),
              std::optional<std::string>(R"({"skinName":"dog","skinPad":"dots"})"));
}

TEST_F(CharacterManagerTest, SpeakCommandShowsTheRowOnThePetOrFailsNamingWhy) {
    AddPet({0, -7});
    Character* second = AddPet({3, -7});
    struct Case {
        const char* script;
        int exitCode;
    };
    // Indices start at 0, so with two pets 1 is the second and 9 is out of range. The next two
    // scripts fail on an unknown row and on an index that is no number.
    for (Case c : {Case{"speak 9 clear\n", 1}, Case{"speak 1 nothing\n", 1}, Case{"speak x clear\n", 1},
                   Case{"speak 1 happy\nspeak 1 clear\n", 0}}) {
        std::istringstream in(c.script);
        EXPECT_EQ(ScriptRunner::Run(in, -1), c.exitCode) << c.script;
    }
    ASSERT_NE(second->speakingBox, nullptr);
    EXPECT_EQ(second->speakingBox->IdService, "clear") << "the second request replaces the first";
    EXPECT_EQ(second->characterControl->state, game::CharacterState::Free);
    EXPECT_EQ(BodyAnimation(second), "idle") << "a care request keeps the pet standing";
}

}  // namespace

namespace {

TEST_F(CharacterManagerTest, LitterFallsEveryHalfMinuteUntilTheRoomHoldsItsLimit) {
    data->staticGameData.timeTrashFrom = 30;
    data->staticGameData.timeTrashTo = 31;
    Character* pet = AddPet({0, -7});
    roster->StartCoroutine(roster->CallCreateTrash());
    Seconds(29.9);
    EXPECT_EQ(ItemsShown().size(), 0u);
    Seconds(0.2);
    EXPECT_EQ(ItemsShown().size(), 1u);
    EXPECT_EQ(roster->countTrash, 1);
    Seconds(0.6);  // it hops off the pet and lands beside it
    GameObject* item = ItemsShown().front();
    EXPECT_TRUE(item->GetComponent<game::TrashItem>()->isCoin);
    EXPECT_LE(std::abs(item->transform().position().x - pet->transform().position().x), 4.0f);

    // The limit is reached by setting the counter, with just one item on the floor. The drops due
    // at about 60, 90 and 120 s are skipped, and lowering the counter by one lets the drop at
    // about 150 s through.
    roster->countTrash = data->staticGameData.numLimitTrash;  // the room is full
    Seconds(90);
    EXPECT_EQ(ItemsShown().size(), 1u) << "the routine runs but drops nothing";
    roster->countTrash -= 1;  // one item picked up
    Seconds(30);
    EXPECT_EQ(ItemsShown().size(), 2u);
}

TEST_F(CharacterManagerTest, AFedPetLeavesLitterAsOftenAsTrashRateSays) {
    // Rates of 100 and 0 make the outcome certain, so one meal each is enough. The count carries
    // over from the first pass, hence the difference.
    for (int rate : {100, 0}) {
        data->staticGameData.trashRate = rate;
        Character* pet = AddPet({0, -7});
        int before = roster->countTrash;
        pet->PlayAnimWithFood();
        Seconds(4.2);
        EXPECT_EQ(roster->countTrash - before, rate == 100 ? 1 : 0) << "trashRate " << rate;
    }
}

TEST_F(CharacterManagerTest, TouchingADroppedItemCollectsItWithoutPanning) {
    Character* pet = AddPet({0, -7});
    GameObject* spot = GameObject::Create("Spot");
    spot->transform().SetPosition({3, -8, 0});
    roster->CreateTrash(spot, false);
    // A second lets the item land before its position is read for the touch.
    Seconds(1);
    ASSERT_EQ(ItemsShown().size(), 1u);
    EXPECT_EQ(roster->countTrash, 1);
    GameObject* item = ItemsShown().front();
    Vec2 at = CanvasOf(item->transform().position() + Vec3{0, 0.45f, 0});
    // The item is collected on the press itself, before the finger lifts, and the press must not
    // begin a pan.
    Down(at);
    EXPECT_EQ(ItemsShown().size(), 0u);
    EXPECT_EQ(roster->countTrash, 0);
    EXPECT_FALSE(touch->isPanning);
    Up(at);
    EXPECT_EQ(pet->characterControl->state, game::CharacterState::Free);
}

}  // namespace
