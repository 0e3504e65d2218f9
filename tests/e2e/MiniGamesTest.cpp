// The two mini games through the real game, from the room: their demo
// scripts as they stand, and the memory match solved by a driver that reads
// the cards from a dump, as a player reads them off the screen.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/LiveGame.h"
#include "engine/platform/TempDir.h"
#include "support/GameRun.h"

namespace {

using nlohmann::json;
using testing_support::First;
using testing_support::GameRun;

// Two pieces placed and the swipe lesson seen: the room shows the mini game button.
const std::vector<std::string> kRoomWithMiniGames = {"--pref", "pet_cat=1", "--pref", "fur_cushion=1",
                                                     "--pref", "fur_sofa=1", "--pref", "firstswipescreen=1"};

std::string Joined(const std::vector<std::string>& args) {
    std::string out;
    for (const std::string& a : args) out += a + " ";
    return out;
}

std::string Demo(const char* name) {
    std::ifstream file(std::string(PH_SOURCE_DIR) + "/content/demos/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<json> Dumps(const std::vector<json>& events) {
    std::vector<json> out;
    for (const json& e : events)
        if (e["kind"] == "dump") out.push_back(e["tree"]);
    return out;
}

bool Logged(const std::vector<json>& events, const std::string& text) {
    for (const json& e : events)
        if (e["kind"] == "log" && e.value("text", "") == text) return true;
    return false;
}

// A node's first descendant (or itself) of that name.
const json* FindNode(const json& node, const std::string& name) {
    if (node.value("name", "") == name) return &node;
    for (const json& child : node["children"])
        if (const json* found = FindNode(child, name)) return found;
    return nullptr;
}

// The cards of a dump of the memory screen: face id, status, tap point.
struct CardSeen {
    int id;
    std::string status;
    double x, y;
};
std::vector<CardSeen> Cards(const json& memory) {
    std::vector<CardSeen> cards;
    const json* parent = FindNode(memory, "Cards");
    if (!parent) return cards;
    for (const json& c : (*parent)["children"]) {
        const json& card = c["components"]["Card"];
        // A matched card that has flown off the screen has no tap point.
        const json& at = c["screen"];
        const bool shown = at.is_array() && at.size() == 2;
        cards.push_back({card["idCard"], card["status"], shown ? at[0].get<double>() : -1.0,
                         shown ? at[1].get<double>() : -1.0});
    }
    return cards;
}

TEST(MiniGamesE2E, TheMemoryDemoTurnsCardsAndTheBoardOutlivesTheClock) {
    TempDir dir;
    GameRun run = testing_support::RunGame(dir, Demo("memory.script"), Joined(kRoomWithMiniGames));
    ASSERT_EQ(run.exitCode, 0);
    for (const char* screen : {"MiniGameUI", "GameMemoryUI"})
        EXPECT_TRUE(First(run, [&](const json& e) { return e["kind"] == "screen_open" && e["screen"] == screen; }))
            << screen;

    auto dumps = Dumps(run.events);
    ASSERT_EQ(dumps.size(), 2u);
    auto before = Cards(dumps[0]);
    ASSERT_EQ(before.size(), 12u);
    std::map<int, int> perFace;
    for (const CardSeen& c : before) ++perFace[c.id];
    for (auto& [id, n] : perFace) EXPECT_EQ(n, 2) << id;

    EXPECT_TRUE(Logged(run.events, "time up"));
    // After the time: a card turned again, so the board still plays.
    auto after = Cards(dumps[1]);
    int faceUp = 0;
    for (const CardSeen& c : after) faceUp += c.status == "FaceUp" ? 1 : 0;
    EXPECT_EQ(faceUp, 1);
    EXPECT_TRUE(First(run, [](const json& e) { return e["kind"] == "screen_close" && e["screen"] == "GameMemoryUI"; }));
    EXPECT_TRUE(First(run, [](const json& e) { return e["kind"] == "pref" && e["key"] == "firstopentminigameui"; }));
    for (const char* shot : {"minigame_button", "minigame_menu", "memory_board", "memory_time_up"})
        EXPECT_TRUE(std::ifstream(dir / (std::string("shots/") + shot + ".png")).good()) << shot;
}

TEST(MiniGamesE2E, ADriverReadingTheCardsFromTheDumpMatchesEveryPairInTime) {
    TempDir dir;
    e2e::LiveGame game(dir, kRoomWithMiniGames);
    // The demo's way in, up to its first card.
    std::istringstream demo(Demo("memory.script"));
    for (std::string line; std::getline(demo, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (line.find("Board/Cards/Card") != std::string::npos) break;
        ASSERT_TRUE(game.Run(line)) << line;
    }
    ASSERT_TRUE(game.Run("dump Canvas/UI/Menu/GameMemoryUI"));
    std::map<int, std::vector<CardSeen>> pairs;
    for (const CardSeen& c : Cards(game.LastDump())) pairs[c.id].push_back(c);
    ASSERT_EQ(pairs.size(), 6u);

    auto tap = [&](const CardSeen& c) {
        return game.Run("tap " + std::to_string(c.x) + " " + std::to_string(c.y));
    };
    for (auto& [id, cards] : pairs) {
        ASSERT_EQ(cards.size(), 2u);
        ASSERT_TRUE(tap(cards[0]));
        ASSERT_TRUE(game.Run("wait 0.8"));
        ASSERT_TRUE(tap(cards[1]));
        ASSERT_TRUE(game.Run("wait 0.9"));
    }
    ASSERT_TRUE(game.Run("wait 0.3"));
    ASSERT_TRUE(game.Run("dump Canvas/UI/Menu/GameMemoryUI"));
    const json memory = game.LastDump();
    for (const CardSeen& c : Cards(memory)) EXPECT_EQ(c.status, "Received") << c.id;
    EXPECT_EQ(memory["components"]["GameMemoryUI"]["curCardRecived"], 12);
    const json* bar = FindNode(memory, "MinigameProcessBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ((*bar)["components"]["Slider"]["value"], 1);
    EXPECT_TRUE(Logged(game.events(), "win"));
    EXPECT_FALSE(Logged(game.events(), "time up")) << "all pairs within the time";
    ASSERT_TRUE(game.Run("screenshot memory_won"));
    EXPECT_EQ(game.Finish(), 0);
}

TEST(MiniGamesE2E, TheDriveDemoCollectsAHeartBumpsAndStopsAtTheFinish) {
    TempDir dir;
    GameRun run = testing_support::RunGame(dir, Demo("drive.script"), Joined(kRoomWithMiniGames));
    ASSERT_EQ(run.exitCode, 0);
    auto dumps = Dumps(run.events);
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0]["components"]["GameDriveUI"]["countHeart"], 1) << "the first heart of the top lane";
    EXPECT_EQ(dumps[0]["components"]["GameDriveUI"]["curLane"], 2);
    EXPECT_TRUE(Logged(run.events, "HEART - DRIVE game"));
    EXPECT_TRUE(Logged(run.events, "LOSE - DRIVE game"));
    EXPECT_TRUE(Logged(run.events, "Finish - Game"));
    // Stopped at the finish: the road does not move between the last two dumps.
    const json* road1 = FindNode(dumps[1], "Road");
    const json* road2 = FindNode(dumps[2], "Road");
    ASSERT_TRUE(road1 && road2);
    EXPECT_EQ((*road1)["position"], (*road2)["position"]);
    EXPECT_EQ(dumps[2]["components"]["GameDriveUI"]["tweenRoad"], false);
    EXPECT_TRUE(First(run, [](const json& e) { return e["kind"] == "screen_close" && e["screen"] == "GameDriveUI"; }));
    for (const char* shot : {"drive_start", "drive_heart", "drive_finish"})
        EXPECT_TRUE(std::ifstream(dir / (std::string("shots/") + shot + ".png")).good()) << shot;
}

}  // namespace
