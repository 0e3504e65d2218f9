// The bath demo, run as a player would: from a fresh data folder with one
// owned pet, through the request, the three tools, the result screen and the
// first rating, back to the room.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/GameRun.h"

namespace {

using nlohmann::json;
using testing_support::First;
using testing_support::GameRun;

auto Analytics(const char* name) {
    return [name](const json& e) { return e["kind"] == "analytics" && e["name"] == name; };
}

TEST(BathDemo, APetIsBathedPaidForRatedAndFreeInTheRoomAgain) {
    TempDir dir;
    std::ifstream file(std::string(PH_SOURCE_DIR) + "/content/demos/bath.script");
    std::stringstream script;
    script << file.rdbuf();
    ASSERT_FALSE(script.str().empty());
    GameRun run = testing_support::RunGame(dir, script.str(), "--pref pet_cat=1");
    ASSERT_EQ(run.exitCode, 0);

    auto start = First(run, Analytics("start_clean"));
    auto done = First(run, Analytics("clean"));
    ASSERT_TRUE(start);
    ASSERT_TRUE(done);
    EXPECT_LT((*start)["frame"], (*done)["frame"]);
    EXPECT_TRUE((*done)["params"].contains("time_comp"));
    EXPECT_GT(std::stod((*done)["params"]["time_comp"]["value"].get<std::string>()), 0);

    // Three hearts (done within half the time) and the five coin tokens, each saved as it lands.
    json lastBalance, lastCoins, lastHearts;
    for (const json& e : run.events) {
        if (e["kind"] == "balance") lastBalance = e;
        if (e["kind"] == "pref" && e["key"] == "NumCoin") lastCoins = e;
        if (e["kind"] == "pref" && e["key"] == "NumHeart") lastHearts = e;
    }
    EXPECT_EQ(lastBalance["coins"], 5);
    EXPECT_EQ(lastBalance["hearts"], 3);
    EXPECT_EQ(lastCoins["value"], 5);
    EXPECT_EQ(lastHearts["value"], 3);

    EXPECT_TRUE(First(run, [](const json& e) { return e["kind"] == "pref" && e["key"] == "rate" && e["value"] == 1; }));
    EXPECT_TRUE(First(run, [](const json& e) {
        return e["kind"] == "analytics" && e["name"] == "rate" && e["params"].contains("content") &&
               e["params"]["content"]["value"] == "Squeaky clean!";
    }));

    auto pet = First(run, [](const json& e) { return e["kind"] == "dump"; });
    ASSERT_TRUE(pet);
    EXPECT_EQ((*pet)["tree"]["components"]["CharacterControl"]["state"], "Free");
    for (const char* shot : {"bath", "result", "rating", "back"})
        EXPECT_TRUE(std::ifstream(dir / (std::string("shots/") + shot + ".png")).good()) << shot;
}

}  // namespace
