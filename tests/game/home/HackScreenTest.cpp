#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/canvas/Text.h"
#include "engine/platform/Settings.h"
#include "game/data/DynamicDataManager.h"
#include "game/data/PetData.h"
#include "game/data/StaticDataManager.h"
#include "game/economy/HackManager.h"
#include "game/economy/HackScreen.h"
#include "game/economy/HomeUI.h"
#include "game/services/ServiceEntry.h"
#include "game/services/injection/ActionModule.h"
#include "game/services/injection/Level.h"
#include "game/home/HomeScreenFixture.h"
#include "game/ui/StaticClass.h"

using namespace eng;
using game::DynamicDataManager;
using game::HackManager;
using game::HackScreen;
using game::StaticClass;
using home_test::kHack;

namespace {

class HackScreenTest : public home_test::HomeScreenFixture {
protected:
    void SetUp() override {
        HomeScreenFixture::SetUp();
        game::PetClass cat;
        cat.id = "pet_cat";
        // This look is the argument that the feeding and care screens are later expected to
        // receive.
        cat.skin = game::PetSkinSave("cat", "hearts");
        game::StaticDataManager::Ins()->petData.listPet.push_back(cat);
        // Opened as the home screen's paw opens it.
        home = dynamic_cast<game::HomeUI*>(screens->OpenUI(StaticClass::HomeUI));
        ASSERT_NE(home, nullptr);
        home->OpentHackScreen();
        // The panel is kept loaded, so this pointer stays usable after the panel closes and is
        // opened again.
        hack = dynamic_cast<HackScreen*>(screens->LoadedScreen(StaticClass::HackScreen));
        ASSERT_NE(hack, nullptr);
        Seconds(1.5);
    }
    // Taps the point where the node appears on the canvas instead of calling its handler, so a
    // button that is missing or off the screen fails here too.
    static void Press(const std::string& button) { TapNode(std::string(kHack) + "/Card/" + button); }

    HackScreen* hack = nullptr;
    game::HomeUI* home = nullptr;
};

}  // namespace

TEST_F(HackScreenTest, EachCoinPressAddsAHundredThroughTheStore) {
    int coinChanges = 0, heartChanges = 0;
    scene.store->OnNumCoinChange += [&] { ++coinChanges; };
    scene.store->OnNumHeartChange += [&] { ++heartChanges; };
    // Three presses of 100 make 300, and each press must raise the change event exactly once.
    for (int i = 0; i < 3; ++i) Press("Balance/HackCoinBtn");
    Press("Balance/HackHeartBtn");
    EXPECT_EQ(scene.store->NumCoin(), 300);
    EXPECT_EQ(coinChanges, 3);
    EXPECT_EQ(scene.store->NumHeart(), 100);
    EXPECT_EQ(heartChanges, 1);
    EXPECT_EQ(DynamicDataManager::Store().GetInt(DynamicDataManager::NumCoinPrefString), 300) << "saved";
}

TEST_F(HackScreenTest, PressesAtAFullPurseHoldTheBalancesAtTheirTop) {
    constexpr int kTop = std::numeric_limits<int>::max();
    // Adding 100 here would pass the largest int by 50, so the balance has to stop at the top
    // instead of wrapping round. Hearts start at the top already, where any addition is too much.
    scene.store->SetNumCoin(kTop - 50);
    scene.store->SetNumHeart(kTop);
    Press("Balance/HackCoinBtn");
    Press("Balance/HackHeartBtn");
    EXPECT_EQ(scene.store->NumCoin(), kTop);
    EXPECT_EQ(scene.store->NumHeart(), kTop);
}

TEST_F(HackScreenTest, FlagButtonsSwitchTheirOwnFlagOnlyAndShowIt) {
    HackManager* flags = HackManager::Ins();
    // Pointers to members let one loop check all three rows, each with its own flag and its own
    // state text.
    struct Case {
        const char* row;
        bool HackManager::*flag;
        eng::Text* HackScreen::*state;
        const char* offWord;
    };
    const Case cases[] = {
        {"UIGamePlay", &HackManager::isOffUIGamePlay, &HackScreen::UIGamePlayState, "hidden"},
        {"Popcorn", &HackManager::isOffPopcorn, &HackScreen::PopcornState, "off"},
        {"Suggest", &HackManager::isOffSuggest, &HackScreen::SuggestState, "off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_FALSE(flags->*c.flag) << "every flag starts false";
        const std::string row = c.row;
        // The row's name appears twice in the path: "Popcorn" gives "Popcorn/OffPopcornBtn".
        Press(row + "/Off" + row + "Btn");
        EXPECT_TRUE(flags->*c.flag);
        EXPECT_EQ((hack->*c.state)->text, c.offWord);
        // Catches a button wired to another row's flag. Each case ends with its own flag false
        // again, so the expected count stays 0 for the later rows.
        int othersOn = 0;
        for (const Case& other : cases)
            if (&other != &c && flags->*other.flag) ++othersOn;
        EXPECT_EQ(othersOn, 0);
        Press(row + "/On" + row + "Btn");
        EXPECT_FALSE(flags->*c.flag);
    }
}

TEST_F(HackScreenTest, FeedingOpensWithTheFirstPetsLookAndIsNotKept) {
    Press("Open/OpentUIServiceBtn");
    EXPECT_TRUE(log.Contains("ui/EatUI.json: not found")) << "until the feeding screen exists";
    EXPECT_TRUE(Showing(StaticClass::HackScreen)) << "nothing opened: the panel stays";

    WriteStandIn(StaticClass::EatUI);
    Press("Open/OpentUIServiceBtn");
    ASSERT_TRUE(Showing(StaticClass::EatUI));
    EXPECT_EQ(screens->LoadedScreen(StaticClass::EatUI), nullptr) << "opened with keep-loaded false";
    EXPECT_FALSE(Showing(StaticClass::HackScreen)) << "the feeding screen is in front";
    EXPECT_FALSE(Showing(StaticClass::HomeUI)) << "it ends in the room, not back over the home";
    // A screen that is not kept loaded can't be found through LoadedScreen, so the instance is
    // taken as the last one opened on the menu layer.
    auto opened = screens->OpenedOn(game::UILayer::Menu);
    auto* eat = dynamic_cast<home_test::StandInScreen*>(opened.back());
    ASSERT_NE(eat, nullptr);
    ASSERT_EQ(eat->lastArgs.size(), 1u);
    EXPECT_EQ(std::any_cast<game::PetSkinSave>(eat->lastArgs[0]), game::PetSkinSave("cat", "hearts"));
}

TEST_F(HackScreenTest, EachCareServiceButtonOpensItsScreenForTheFirstPetAndStepsAside) {
    // Button i belongs to id i, so unequal lists would make the loop index out of range. The check
    // for an empty list keeps the test from passing without pressing anything.
    ASSERT_EQ(hack->OpenServiceBtns.size(), hack->OpenServiceIds.size());
    ASSERT_FALSE(hack->OpenServiceIds.empty());
    for (size_t i = 0; i < hack->OpenServiceIds.size(); ++i) {
        const std::string id = hack->OpenServiceIds[i];
        if (id == StaticClass::InjectionsUI) continue;  // no pet goes there: its own test below
        SCOPED_TRACE(id);
        const char* screen = game::ServiceEntry::RouteFor(id).screen;
        WriteStandIn(screen);
        // The previous service closed the panel, so it is opened again for every button.
        home->OpentHackScreen();
        Seconds(0.5);
        TapNode(hack->OpenServiceBtns[i]->gameObject().Path());
        ASSERT_TRUE(Showing(screen));
        EXPECT_FALSE(Showing(StaticClass::HackScreen)) << "the service is in front";
        EXPECT_FALSE(Showing(StaticClass::HomeUI)) << "it ends in the room, not back over the home";
        auto* opened = dynamic_cast<home_test::StandInScreen*>(screens->OpenedOn(game::UILayer::Menu).back());
        ASSERT_NE(opened, nullptr);
        // The argument must be boxed as exactly PetSkinSave, since any_cast throws on any other
        // type.
        ASSERT_EQ(opened->lastArgs.size(), 1u);
        EXPECT_EQ(std::any_cast<game::PetSkinSave>(opened->lastArgs[0]), game::PetSkinSave("cat", "hearts"));
        // Clears the menu layer, so that the next round's last opened screen is its own.
        screens->CloseUI(opened);
    }
}

TEST_F(HackScreenTest, MiniGamesOpenOnceTheTransitionCoversTheScreen) {
    for (const char* id : {StaticClass::GameMemoryUI, StaticClass::GameDriveUI}) WriteStandIn(id);
    struct Case {
        const char* button;
        const char* screen;
    };
    for (const Case& c : {Case{"Open/OpentMemoryGame", StaticClass::GameMemoryUI},
                          Case{"Open/OpentDriveGame", StaticClass::GameDriveUI}}) {
        SCOPED_TRACE(c.screen);
        home->OpentHackScreen();
        Seconds(0.5);
        Press(c.button);
        EXPECT_TRUE(transition->isTransitioning());
        EXPECT_FALSE(Showing(c.screen));
        EXPECT_TRUE(Showing(StaticClass::HackScreen)) << "until the transition covers the screen";
        // Slightly longer than the time the transition takes to cover the screen, which is when
        // the game is opened and the panel goes.
        Seconds(transition->timeShow + 0.05);
        EXPECT_TRUE(Showing(c.screen));
        EXPECT_EQ(screens->LoadedScreen(c.screen), nullptr) << "a fresh copy at every opening";
        EXPECT_FALSE(Showing(StaticClass::HackScreen)) << "the game is in front";
        EXPECT_TRUE(Showing(StaticClass::HomeUI)) << "the game's close uncovers the home";
        // Lets the transition run out before the next game starts one of its own.
        Seconds(1);
    }
}

TEST_F(HackScreenTest, InjectionButtonPlaysTheScreensLevelAndABrokenLayoutLeadsBackToTheRoom) {
    // The broken layouts fall back to this screen, so it has to exist for that way out to be seen.
    WriteStandIn(StaticClass::GamePlayUI);
    const std::string real = std::string(PH_CONTENT_DIR) + "/ui/InjectionsUI.json";
    // Only this copy in the test's temporary content is written or removed; the shipped layout is
    // just read.
    const std::filesystem::path copy = content / "ui/InjectionsUI.json";
    struct Case {
        const char* what;
        std::function<void()> write;  // ui/InjectionsUI.json as the case has it
        const char* logged;           // null: it plays
    };
    // Builds a writer that parses the shipped layout afresh, applies one change and saves the
    // copy, so damage from one case never reaches another. The change is captured by value because
    // the parameter is gone by the time the writer runs; the paths may be captured by reference
    // since they outlive the cases.
    auto withLayout = [&](std::function<void(nlohmann::json&)> change) {
        return [&, change] {
            nlohmann::json layout = nlohmann::json::parse(std::ifstream(real));
            change(layout);
            std::ofstream(copy) << layout.dump();
        };
    };
    // The mask module's component in the layout.
    auto maskModule = [](nlohmann::json& layout) -> nlohmann::json& {
        // Returns a reference into the document, so the caller's erase or assignment edits the
        // layout itself. The module is found by position, as the second child of Level, and a
        // reordered layout would need a new index.
        for (auto& child : layout["children"])
            if (child["name"] == "Level") return child["children"][1]["components"][0];
        throw std::runtime_error("no Level in the layout");
    };
    // The touch controller's component in the layout.
    auto touchControl = [](nlohmann::json& layout) -> nlohmann::json& {
        for (auto& child : layout["children"])
            if (child["name"] == "GameControl") return child["components"][0];
        throw std::runtime_error("no GameControl in the layout");
    };
    auto levelList = [](nlohmann::json& layout) -> nlohmann::json& {
        for (auto& child : layout["children"])
            if (child["name"] == "Level") return child["components"][0]["listAction"];
        throw std::runtime_error("no Level in the layout");
    };
    const Case cases[] = {
        {"the shipped layout", withLayout([](nlohmann::json&) {}), nullptr},
        {"a number beyond any double",
         [&] {
             // Edited as text, because a double cannot hold 1e999 and so no JSON value could be
             // set to it. The search string has no space after the colon, since dump() without an
             // indent writes none. The parser then rejects the number on reading.
             std::string text = nlohmann::json::parse(std::ifstream(real)).dump();
             const std::string wait = "\"timeWait\":1.5";
             ASSERT_NE(text.find(wait), std::string::npos);
             text.replace(text.find(wait), wait.size(), "\"timeWait\":1e999");
             std::ofstream(copy) << text;
         },
         "ui/InjectionsUI.json: number overflow"},
        {"a level with no module", withLayout([&](nlohmann::json& layout) { levelList(layout) = nlohmann::json::array(); }),
         "its Level has no module"},
        {"a level naming a module that is not there",
         withLayout([&](nlohmann::json& layout) { levelList(layout)[1] = "@Level/Nope:MaskMode"; }), "@Level/Nope"},
        {"a touch controller without its erase camera",
         withLayout([&](nlohmann::json& layout) { touchControl(layout).erase("EraseCam"); }), "erase camera"},

        {"no file", [&] { std::filesystem::remove(copy); }, "ui/InjectionsUI.json"},
        {"not JSON", [&] { std::ofstream(copy) << "{\"rect\": "; }, "ui/InjectionsUI.json"},
        {"a mask module without its places",
         withLayout([&](nlohmann::json& layout) { maskModule(layout).erase("Pos"); }), "module MaskMode needs its two places"},
        {"a module without targets",
         withLayout([&](nlohmann::json& layout) { maskModule(layout)["listTargetItem"] = nlohmann::json::array(); }),
         "module MaskMode has no target"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.write();
        // These writers don't clear the cache themselves, so without this a case could be served
        // the previous layout. Clearing the log likewise keeps an earlier case's message from
        // satisfying this one.
        eng::Assets::ClearCache();
        log.Clear();
        home->OpentHackScreen();
        Seconds(0.5);
        Press("Services/Open_injection");
        EXPECT_FALSE(Showing(StaticClass::HackScreen)) << "the panel steps aside";
        EXPECT_FALSE(Showing(StaticClass::HomeUI)) << "the way out is the room";
        Seconds(transition->timeShow + 0.05);
        if (!c.logged) {
            ASSERT_TRUE(Showing(StaticClass::InjectionsUI));
            auto* level = screens->LoadedScreen(StaticClass::InjectionsUI)->gameObject().GetComponentInChildren<game::Level>();
            ASSERT_NE(level, nullptr);
            // Only the module at the current index may be active; the second waits for its turn.
            EXPECT_EQ(level->curOrderAction, 0);
            EXPECT_TRUE(level->listAction[0]->gameObject().activeSelf()) << "its first module is playing";
            EXPECT_FALSE(level->listAction[1]->gameObject().activeSelf());
        } else {
            EXPECT_TRUE(log.Contains(c.logged));
            EXPECT_FALSE(Showing(StaticClass::InjectionsUI));
            EXPECT_TRUE(Showing(StaticClass::GamePlayUI)) << "back to the room";
            // Takes the room away again, so that the next case starts from the home screen as the
            // first did.
            screens->CloseUI(StaticClass::GamePlayUI);
        }
        screens->OpenUI(StaticClass::HomeUI);
        // The next case reads its own file.
        if (game::BaseUIMenu* kept = screens->LoadedScreen(StaticClass::InjectionsUI))
            eng::GameObject::Destroy(&kept->gameObject());
        Seconds(1);
    }
}

TEST_F(HackScreenTest, CloseButtonClosesThePanelWhichStaysLoaded) {
    Press("Close/CloseBtn");
    EXPECT_FALSE(Showing(StaticClass::HackScreen));
    // Must be the same instance as before closing, not a newly loaded copy.
    EXPECT_EQ(screens->LoadedScreen(StaticClass::HackScreen), hack);
}

// The rule takes the kind of build as an argument, so one test run covers both. A development
// build ignores even "false", and in a release build an unrecognised value such as "yes-please"
// counts as no permission.
TEST(HackPanelAccess, DevBuildsAlwaysHaveItReleaseBuildsOnlyWithTheSetting) {
    struct Case {
        bool devBuild;
        const char* setting;  // null: not set
        bool allowed;
    };
    const Case cases[] = {
        {true, nullptr, true},     {true, "false", true},    {false, nullptr, false},
        {false, "false", false},   {false, "true", true},    {false, "yes-please", false},
    };
    for (const Case& c : cases) {
        Settings settings;
        // A null setting is not applied at all, so the key is truly absent. Each case gets new
        // Settings, so no override carries over.
        if (c.setting) settings.ApplyOverride(std::string("debug.panel=") + c.setting);
        EXPECT_EQ(HackManager::PanelAllowed(c.devBuild, settings), c.allowed)
            << "dev " << c.devBuild << ", setting " << (c.setting ? c.setting : "absent");
    }
}
