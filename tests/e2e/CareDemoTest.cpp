// The care services' demos, run as a player would: from a fresh data folder
// with one owned pet, the request in the room, the screen and every step,
// the result screen's reward, and the pet free in the room again.
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/GameRun.h"

namespace {

using nlohmann::json;
using testing_support::First;
using testing_support::GameRun;

struct Demo {
    const char* script;  // under content/demos/
    const char* start;   // the analytics event of the way in
    const char* event;   // the service's event, sent with "time_comp"
    const char* screen;
};

void PrintTo(const Demo& d, std::ostream* os) { *os << d.script; }

constexpr Demo kDemos[] = {
    {"brushteeth.script", "start_brushteeth", "brushteeth", "BrushTeethUI"},
    {"fever.script", "start_fever", "fever", "FeverUI"},
    {"treament.script", "start_treatment", "treament", "TreatmentUI"},
};

class CareDemo : public testing::TestWithParam<Demo> {};

TEST_P(CareDemo, ThePetIsCaredForPaidForAndFreeInTheRoomAgain) {
    const Demo& demo = GetParam();
    TempDir dir;
    std::ifstream file(std::string(PH_SOURCE_DIR) + "/content/demos/" + demo.script);
    std::stringstream script;
    script << file.rdbuf();
    ASSERT_FALSE(script.str().empty());
    GameRun run = testing_support::RunGame(dir, script.str(), "--pref pet_cat=1 --pref rate=1");
    ASSERT_EQ(run.exitCode, 0);

    auto start = First(run, [&](const json& e) { return e["kind"] == "analytics" && e["name"] == demo.start; });
    auto done = First(run, [&](const json& e) { return e["kind"] == "analytics" && e["name"] == demo.event; });
    ASSERT_TRUE(start);
    ASSERT_TRUE(done);
    EXPECT_LT((*start)["frame"], (*done)["frame"]);
    ASSERT_TRUE((*done)["params"].contains("time_comp"));
    EXPECT_GT(std::stod((*done)["params"]["time_comp"]["value"].get<std::string>()), 0);
    EXPECT_TRUE(First(run, [&](const json& e) { return e["kind"] == "screen_close" && e["screen"] == demo.screen; }));

    // Played briskly: three hearts, and the result screen's coin tokens.
    json lastBalance;
    for (const json& e : run.events)
        if (e["kind"] == "balance") lastBalance = e;
    EXPECT_EQ(lastBalance["hearts"], 3);
    EXPECT_GT(lastBalance["coins"].get<int>(), 0);

    json pet;
    for (const json& e : run.events)
        if (e["kind"] == "dump") pet = e;
    EXPECT_EQ(pet["tree"]["components"]["CharacterControl"]["state"], "Free");
    for (const char* shot : {"request", "result", "back"})
        EXPECT_TRUE(std::ifstream(dir / (std::string("shots/") + shot + ".png")).good()) << shot;
}

INSTANTIATE_TEST_SUITE_P(CareServices, CareDemo, testing::ValuesIn(kDemos),
                         [](const testing::TestParamInfo<Demo>& info) { return std::string(info.param.event); });

}  // namespace
