// What the two wrappers write to the log and hand to the back end.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "PlatformTestSupport.h"
#include "game/platform/HandleAppsflyer.h"
#include "game/platform/HandleFireBase.h"
#include "support/EngineTest.h"

namespace {

using game::AnalyticsParameter;
using game::HandleAppsflyer;
using game::HandleFireBase;
using platform_test::CaptureBackend;
using Params = std::vector<AnalyticsParameter>;
using Values = std::map<std::string, std::string>;

// Both wrappers send to one shared back end, which only records: events from HandleFireBase arrive
// in one list, attributions from HandleAppsflyer in another. The tests compare these lists and the
// Info lines of the log with a table of expected results.
class AnalyticsEventsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set before the components are added, so that the recording back end is already in place
        // when they start.
        game::AnalyticsBackend::SetShared(backend);
        auto* object = eng::GameObject::Create("Services");
        firebase = object->AddComponent<HandleFireBase>();
        appsflyer = object->AddComponent<HandleAppsflyer>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The shared back end outlives a single test, so it is taken out again, and only after the
        // base has torn down its part, so it remains available until then.
        game::AnalyticsBackend::SetShared(nullptr);
    }
    // Other levels are left out, so a warning or an error does not count as an operation's log
    // line.
    std::vector<std::string> InfoLines() const {
        std::vector<std::string> lines;
        for (auto& e : log.entries())
            if (e.level == eng::LogLevel::Info) lines.push_back(e.text);
        return lines;
    }

    // The fixture keeps its own share, so the recorded lists can be read however long the shared
    // slot holds the back end.
    std::shared_ptr<CaptureBackend> backend = std::make_shared<CaptureBackend>();
    HandleFireBase* firebase = nullptr;
    HandleAppsflyer* appsflyer = nullptr;
};

// One row of the table. An absent logLine demands that no Info line is written at all, which is
// not the same as an empty one.
struct AnalyticsCase {
    const char* label;
    std::function<void(HandleFireBase&)> call;
    std::optional<std::string> logLine;
    std::string event;
    // A list, so order counts as well as content. The value's type is part of it too: level
    // numbers are expected as text, "3", while the ad value below stays the number 0.0125.
    Params params;
};

TEST_F(AnalyticsEventsTest, EachOperationLogsItsLineThenSendsItsEvent) {
    // The log lines are compared to the letter, uneven spacing included: the complete and fail
    // lines have no space before "/ playType", the start line has one. The log also writes
    // playType where the event's key is play_type, so a change to one does not carry over to the
    // other.
    const std::vector<AnalyticsCase> cases = {
        {"no parameter",
         [](HandleFireBase& f) { f.LogEventWithString("click_gift"); },
         "ANALYTICS EVENT : click_gift",
         "click_gift",
         {}},
        {"one parameter",
         [](HandleFireBase& f) {
             f.LogEventWithParameterString("ads_reward_show", "placement", "MoreCoins");
         },
         "ANALYTICS EVENT : ads_reward_show / paramKey:placement / paramValue:MoreCoins",
         "ads_reward_show",
         {{"placement", "MoreCoins"}}},
        {"empty placement",
         [](HandleFireBase& f) { f.LogEventWithParameterString("ads_reward_show", "placement", ""); },
         "ANALYTICS EVENT : ads_reward_show / paramKey:placement / paramValue:",
         "ads_reward_show",
         {{"placement", ""}}},
        {"two parameters",
         [](HandleFireBase& f) {
             // From two parameters on the line takes another form: each pair is written as "key :
             // value" and followed by " || ", the last one too, so the line ends in a separator
             // and a space.
             f.LogEventWithParameterString("ads_reward_fail", "placement", "MoreHeart", "errormsg",
                                           "RewardedFailedToLoad_204");
         },
         "ANALYTICS EVENT : ads_reward_fail : placement : MoreHeart || errormsg : RewardedFailedToLoad_204 "
         "|| ",
         "ads_reward_fail",
         {{"placement", "MoreHeart"}, {"errormsg", "RewardedFailedToLoad_204"}}},
        {"three parameters",
         [](HandleFireBase& f) { f.LogEventWithParameterString("e3", "a", "1", "b", "2", "c", "3"); },
         "ANALYTICS EVENT : e3 : a : 1 || b : 2 || c : 3 || ",
         "e3",
         {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
        {"four parameters",
         [](HandleFireBase& f) {
             // The keys run backwards through the alphabet, so parameters that had been sorted on
             // the way would be noticed.
             f.LogEventWithParameterString("e4", "d", "4", "c", "3", "b", "2", "a", "1");
         },
         "ANALYTICS EVENT : e4 : d : 4 || c : 3 || b : 2 || a : 1 || ",
         "e4",
         {{"d", "4"}, {"c", "3"}, {"b", "2"}, {"a", "1"}}},
        {"parameter array, no log line",
         [](HandleFireBase& f) {
             // The array form can mix text and numbers, and it is the one operation in this table
             // that writes no log line.
             f.LogEventWithParameterArray("ad_impression", {{"ad_platform", "local"}, {"value", 0.0125}});
         },
         std::nullopt,
         "ad_impression",
         {{"ad_platform", "local"}, {"value", 0.0125}}},
        {"level start",
         [](HandleFireBase& f) { f.LogEventStart(3, 250); },
         "ANALYTICS EVENT START level:3 / current_gold:250",
         "level_start",
         {{"level", "3"}, {"current_gold", "250"}}},
        {"level start with play type",
         [](HandleFireBase& f) { f.LogEventStart(3, -5, "daily"); },
         "ANALYTICS EVENT START level:3 / current_gold:-5 / playType:daily",
         "level_start",
         {{"level", "3"}, {"current_gold", "-5"}, {"play_type", "daily"}}},
        {"level complete",
         [](HandleFireBase& f) { f.LogEventComplete(4, 61); },
         "ANALYTICS EVENT Complete level:4 / timeplayed:61",
         "level_complete",
         {{"level", "4"}, {"timeplayed", "61"}}},
        {"level complete with play type",
         [](HandleFireBase& f) { f.LogEventComplete(4, 61, "bath"); },
         "ANALYTICS EVENT Complete level:4 / timeplayed:61/ playType:bath",
         "level_complete",
         {{"level", "4"}, {"timeplayed", "61"}, {"play_type", "bath"}}},
        {"level fail",
         [](HandleFireBase& f) { f.LogEventFail(5, 2); },
         "ANALYTICS EVENT Fail level:5 / failcount:2",
         "level_fail",
         {{"level", "5"}, {"failcount", "2"}}},
        {"level fail with play type",
         [](HandleFireBase& f) { f.LogEventFail(5, 2, "nail"); },
         "ANALYTICS EVENT Fail level:5 / failcount:2/ playType:nail",
         "level_fail",
         {{"level", "5"}, {"failcount", "2"}, {"play_type", "nail"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // All cases share one wrapper, one log and one back end, so both records are emptied
        // before each call; otherwise the counts below would include earlier cases.
        log.Clear();
        backend->events.clear();
        c.call(*firebase);
        if (c.logLine)
            EXPECT_EQ(InfoLines(), std::vector<std::string>{*c.logLine});
        else
            EXPECT_TRUE(InfoLines().empty());
        // Asserted, as the next lines read the first entry. It also catches an event sent twice.
        ASSERT_EQ(backend->events.size(), 1u);
        EXPECT_EQ(backend->events[0].name, c.event);
        EXPECT_EQ(backend->events[0].params, c.params);  // in this order
    }
    // This list is not emptied in the loop, so the one check covers all the cases: nothing here
    // may go out as an attribution.
    EXPECT_TRUE(backend->attributions.empty());
}

// The counterpart for attributions. Here the event can be absent as well, for an operation that
// only logs. The values are a map, so unlike the parameters above their order is not checked.
struct AttributionCase {
    const char* label;
    std::function<void(HandleAppsflyer&)> call;
    std::optional<std::string> logLine;
    std::optional<std::string> event;  // nothing: no event goes out
    Values values;
};

TEST_F(AnalyticsEventsTest, EachAttributionOperationLogsItsLineThenSendsItsValues) {
    // Two differences between rows are easy to miss. An empty game type still ends the tutorial's
    // log line with "gameType:", but game_type is then left out of the values sent, whereas
    // HandleFireBase sends an empty placement as it is. And LogEventLevelAchieved with three
    // arguments takes the game type first and sends af_level_achieved_mini; with two it sends
    // af_level_achieved.
    const std::vector<AttributionCase> cases = {
        {"by name",
         [](HandleAppsflyer& a) { a.LogEventWithName(HandleAppsflyer::AF_REWARDED_CALL_SHOW); },
         "Attribution EVENT af_rewarded_call_show",
         "af_rewarded_call_show",
         {}},
        {"one pair, no log line",
         [](HandleAppsflyer& a) {
             a.LogEventWithParam("af_complete_registration", {"method", "guest"});
         },
         std::nullopt,
         "af_complete_registration",
         {{"method", "guest"}}},
        {"tutorial with game type",
         [](HandleAppsflyer& a) { a.LogEventTutorial("1", "bath", "care"); },
         "Attribution EVENT LogEventTutorial: af_success1 / af_tutorial_id:bath / gameType:care",
         "af_tutorial_completion",
         {{"af_success", "1"}, {"af_tutorial_id", "bath"}, {"game_type", "care"}}},
        {"tutorial without game type",
         [](HandleAppsflyer& a) { a.LogEventTutorial("0", "feed", ""); },
         "Attribution EVENT LogEventTutorial: af_success0 / af_tutorial_id:feed / gameType:",
         "af_tutorial_completion",
         {{"af_success", "0"}, {"af_tutorial_id", "feed"}}},
        {"level achieved in a mini game",
         [](HandleAppsflyer& a) { a.LogEventLevelAchieved("nail", "2", "90"); },
         "Attribution EVENT LogEventLevelAchieved: af_game_typenail / af_level:2 / af_score:90",
         "af_level_achieved_mini",
         {{"af_level", "2"}, {"af_score", "90"}, {"af_game_type", "nail"}}},
        {"level achieved",
         [](HandleAppsflyer& a) { a.LogEventLevelAchieved("7", "300"); },
         "Attribution EVENT LogEventLevelAchieved: af_level:7 / af_score:300",
         "af_level_achieved",
         {{"af_level", "7"}, {"af_score", "300"}}},
        {"achievement: log line only",
         [](HandleAppsflyer& a) { a.LogEventAchievementUnlock("sofa", "3"); },
         "Attribution EVENT LogEventAchievementUnlock: content_id:sofa / af_level:3",
         std::nullopt,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        log.Clear();
        backend->attributions.clear();
        c.call(*appsflyer);
        if (c.logLine)
            EXPECT_EQ(InfoLines(), std::vector<std::string>{*c.logLine});
        else
            EXPECT_TRUE(InfoLines().empty());
        // With no event expected the list must be empty, and the rest is skipped because it reads
        // the first entry.
        if (!c.event) {
            EXPECT_TRUE(backend->attributions.empty());
            continue;
        }
        ASSERT_EQ(backend->attributions.size(), 1u);
        EXPECT_EQ(backend->attributions[0].name, *c.event);
        EXPECT_EQ(backend->attributions[0].values, c.values);
    }
    // As above, the list is never emptied in this test, so it speaks for every case.
    EXPECT_TRUE(backend->events.empty());
}

}  // namespace
