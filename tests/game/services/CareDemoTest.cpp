// The care demos, each run as a player would from a fresh data folder with
// one owned pet: the request, the screen played to its end, the reward paid
// and saved, and the pet free in the room again.
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/GameRun.h"

namespace {

using nlohmann::json;
using testing_support::First;
using testing_support::GameRun;

struct Demo {
    const char* script;
    const char* service;  // the analytics event of the service
    std::vector<const char*> shots;
    const char* prefs = "--pref pet_cat=1";  // as the script's Run line says
    const char* start = nullptr;             // the way in's event, when not "start_" + service
};

void PrintTo(const Demo& d, std::ostream* os) { *os << d.script; }

// The rating prompt answered before: the result screen leads straight back to the room.
constexpr const char* kRated = "--pref pet_cat=1 --pref rate=1";

class CareDemo : public testing::TestWithParam<Demo> {};

TEST_P(CareDemo, APetIsCaredForPaidAndFreeInTheRoomAgain) {
    const Demo& demo = GetParam();
    TempDir dir;
    std::ifstream file(std::string(PH_SOURCE_DIR) + "/content/demos/" + demo.script);
    std::stringstream script;
    script << file.rdbuf();
    ASSERT_FALSE(script.str().empty());
    GameRun run = testing_support::RunGame(dir, script.str(), demo.prefs);
    ASSERT_EQ(run.exitCode, 0);

    auto analytics = [](std::string name) {
        return [name](const json& e) { return e["kind"] == "analytics" && e["name"] == name; };
    };
    auto start = First(run, analytics(demo.start ? demo.start : std::string("start_") + demo.service));
    auto done = First(run, analytics(demo.service));
    ASSERT_TRUE(start);
    ASSERT_TRUE(done);
    EXPECT_LT((*start)["frame"], (*done)["frame"]);
    ASSERT_TRUE((*done)["params"].contains("time_comp"));
    EXPECT_GT(std::stod((*done)["params"]["time_comp"]["value"].get<std::string>()), 0);

    // Done within half the time: three hearts, and the result screen's five coin tokens.
    json lastBalance;
    for (const json& e : run.events)
        if (e["kind"] == "balance") lastBalance = e;
    EXPECT_EQ(lastBalance["coins"], 5);
    EXPECT_EQ(lastBalance["hearts"], 3);

    auto pet = First(run, [](const json& e) { return e["kind"] == "dump"; });
    ASSERT_TRUE(pet);
    EXPECT_EQ((*pet)["tree"]["components"]["CharacterControl"]["state"], "Free");
    for (const char* shot : demo.shots)
        EXPECT_TRUE(std::ifstream(dir / (std::string("shots/") + shot + ".png")).good()) << shot;
}

INSTANTIATE_TEST_SUITE_P(Services, CareDemo,
                         testing::Values(Demo{"feeding.script", "eat", {"shelf", "eating", "wiping", "result", "back"}},
                                         Demo{"endoscopy.script", "endoscopic", {"scan", "germs", "pill", "result", "back"}},
                                         Demo{"brushteeth.script", "brushteeth",
                                              {"toothbrush", "brushing", "foam", "wiping", "result", "back"}, kRated},
                                         Demo{"fever.script", "fever",
                                              {"walking", "measuring", "cooling", "result", "back"}, kRated},
                                         Demo{"treament.script", "treament",
                                              {"tube", "squeezing", "spread", "bandaging", "result", "back"}, kRated,
                                              "start_treatment"}),
                         [](const testing::TestParamInfo<Demo>& info) { return std::string(info.param.service); });

}  // namespace
