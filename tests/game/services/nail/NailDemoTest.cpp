// The nail care demo, run as a player would: from a fresh data folder with
// one owned pet, through the request, the trim, a painting and the result
// screen, back to the room; then the game is started again on the same folder.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/GameRun.h"

namespace {

using nlohmann::json;
using testing_support::First;
using testing_support::GameRun;

std::string PetLook(const json& dump) { return dump["tree"]["components"]["Character"]["petSkinSave"]; }

TEST(NailDemo, ACatHasStarsPaintedOnWearsThemAtOnceIsPaidAndStillWearsThemNextTime) {
    TempDir dir;
    std::ifstream file(std::string(PH_SOURCE_DIR) + "/content/demos/nail.script");
    std::stringstream script;
    script << file.rdbuf();
    ASSERT_FALSE(script.str().empty());
    GameRun run = testing_support::RunGame(dir, script.str(), "--pref pet_cat=1 --pref rate=1");
    ASSERT_EQ(run.exitCode, 0);

    auto start = First(run, [](const json& e) { return e["kind"] == "analytics" && e["name"] == "start_nail"; });
    auto done = First(run, [](const json& e) { return e["kind"] == "analytics" && e["name"] == "nail"; });
    ASSERT_TRUE(start);
    ASSERT_TRUE(done);
    EXPECT_TRUE((*done)["params"].contains("time_comp"));

    std::vector<json> dumps;
    json lastBalance;
    for (const json& e : run.events) {
        if (e["kind"] == "dump") dumps.push_back(e);
        if (e["kind"] == "balance") lastBalance = e;
    }
    ASSERT_EQ(dumps.size(), 2u);
    // In the room while the screen is still open, and after it.
    EXPECT_EQ(PetLook(dumps[0]), R"({"skinName":"cat","skinPad":"stars"})");
    EXPECT_EQ(PetLook(dumps[1]), R"({"skinName":"cat","skinPad":"stars"})");
    EXPECT_EQ(dumps[1]["tree"]["components"]["CharacterControl"]["state"], "Free");
    EXPECT_GT(lastBalance["coins"].get<int>(), 0);
    EXPECT_EQ(lastBalance["hearts"], 3);

    std::ifstream look(dir / "cat.txt");
    std::string saved((std::istreambuf_iterator<char>(look)), {});
    EXPECT_EQ(saved, R"({"skinName":"cat","skinPad":"stars"})");

    GameRun again = testing_support::RunGame(dir, "wait-until screen HomeUI 20\ndump Map/Pet\n");
    ASSERT_EQ(again.exitCode, 0);
    auto pet = First(again, [](const json& e) { return e["kind"] == "dump"; });
    ASSERT_TRUE(pet);
    EXPECT_EQ(PetLook(*pet), R"({"skinName":"cat","skinPad":"stars"})");
    for (const char* shot : {"paw", "trimming", "painting", "result", "back"})
        EXPECT_TRUE(std::ifstream(dir / (std::string("shots/") + shot + ".png")).good()) << shot;
}

}  // namespace
