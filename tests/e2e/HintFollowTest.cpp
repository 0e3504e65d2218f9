// Every care service can be played by following the hint hand alone: from
// the request in the room, each time a new hint shows, drag from its `from`
// node to its `to` node (or tap `from` when `to` is null), until the result
// screen has paid and the pet is back in the room.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "LiveGame.h"

namespace {

using e2e::LiveGame;
using nlohmann::json;

struct Service {
    const char* request;  // the request id a pet asks for
    const char* screen;   // the care screen it opens
    const char* event;    // its analytics event, sent with "time_comp"
};

void PrintTo(const Service& s, std::ostream* os) { *os << s.screen; }

// One row per care service.
constexpr Service kServices[] = {
    {"clear", "CleanUI", "clean"},
    {"eat", "EatUI", "eat"},
    {"endoscopic", "EndoscopicUI", "endoscopic"},
    {"brushteeth", "BrushTeethUI", "brushteeth"},
    {"fever", "FeverUI", "fever"},
    {"nail", "NailUI", "nail"},
    {"treament", "TreatmentUI", "treament"},
};

// Game seconds a service may take when only the hints are followed.
constexpr double kBudgetSeconds = 150;
constexpr double kPollSeconds = 0.25;
// Each drag as long as the hand's own move: a player copying it, not racing it.
constexpr const char* kDragSeconds = "1.5";

class HintFollow : public testing::TestWithParam<Service> {
protected:
    void Do(const std::string& command) { ASSERT_TRUE(game->Run(command)) << command; }
    json Dump(const std::string& path) {
        EXPECT_TRUE(game->Run("dump " + path)) << path;
        return game->LastDump();
    }
    bool Opened(const std::string& screen, size_t fromEvent = 0) const {
        const auto& events = game->events();
        for (size_t i = fromEvent; i < events.size(); ++i)
            if (events[i]["kind"] == "screen_open" && events[i]["screen"] == screen) return true;
        return false;
    }
    std::optional<json> Last(const std::function<bool(const json&)>& match) const {
        const auto& events = game->events();
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (match(*it)) return *it;
        return std::nullopt;
    }

    TempDir dir;
    std::optional<LiveGame> game;
};

TEST_P(HintFollow, TheHandAlonePlaysTheServiceToItsRewardAndBackToTheRoom) {
    const Service& service = GetParam();
    // "rate" set: the rating popup has been answered before and does not interrupt.
    game.emplace(dir, std::vector<std::string>{"--pref", "pet_cat=1", "--pref", "rate=1", "--pref", "NumHeart=0"});
    Do("wait-until screen HomeUI 30");
    Do("wait 1");
    Do("tap-node Canvas/UI/Menu/HomeUI/Play/Pulse/PlayBtn");
    Do("wait-until screen GamePlayUI 5");
    Do("wait 2.5");
    Do(std::string("speak 0 ") + service.request);
    Do("wait 1");
    Do("tap-node Map/Pet");
    Do(std::string("wait-until screen ") + service.screen + " 5");
    const size_t opened = game->events().size();

    std::optional<std::pair<json, json>> followed;  // the hint acted on, while it shows
    int hintsFollowed = 0;
    for (double t = 0; t < kBudgetSeconds; t += kPollSeconds) {
        if (Opened("VictoryTop", opened) && Opened("GamePlayUI", opened)) break;
        Do("wait " + std::to_string(kPollSeconds));
        json hint = Dump("Canvas/SuggestObject")["components"]["SuggestObject"];
        if (hint["from"].is_null()) {
            followed.reset();
            continue;
        }
        std::pair<json, json> shown{hint["from"], hint["to"]};
        if (followed == shown) continue;
        followed = shown;
        ++hintsFollowed;
        const std::string from = shown.first.get<std::string>();
        if (shown.second.is_null())
            Do("tap-node " + from);
        else
            Do("drag-node " + from + " " + shown.second.get<std::string>() + " " + kDragSeconds);
    }
    ASSERT_TRUE(Opened("VictoryTop", opened)) << "the hints never led to the result screen";
    ASSERT_TRUE(Opened("GamePlayUI", opened)) << "the result screen's hint never led back to the room";
    EXPECT_GE(hintsFollowed, 2);

    auto done = Last([&](const json& e) { return e["kind"] == "analytics" && e["name"] == service.event; });
    ASSERT_TRUE(done);
    EXPECT_TRUE((*done)["params"].contains("time_comp")) << (*done).dump();

    // Each hint comes after a pause, yet following each one as it shows keeps
    // all three hearts; the coin tokens always pay.
    auto balance = Last([](const json& e) { return e["kind"] == "balance"; });
    ASSERT_TRUE(balance);
    EXPECT_EQ((*balance)["hearts"].get<int>(), 3) << "time_comp " << (*done)["params"]["time_comp"];
    EXPECT_GT((*balance)["coins"].get<int>(), 0);

    Do("wait 1");
    EXPECT_EQ(Dump("Map/Pet")["components"]["CharacterControl"]["state"], "Free");
    EXPECT_EQ(game->Finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(CareServices, HintFollow, testing::ValuesIn(kServices),
                         [](const testing::TestParamInfo<Service>& info) { return std::string(info.param.screen); });

}  // namespace
