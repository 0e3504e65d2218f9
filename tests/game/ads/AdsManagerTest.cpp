// The launch count, the network's start-up, and what the component reveals.
#include <algorithm>
#include <sstream>

#include "AdsFixture.h"
#include "engine/app/ScriptRunner.h"
#include "engine/assets/Assets.h"
#include "game/platform/AdsCommands.h"

namespace {

using ads_test::AdsTest;
using game::AdFormat;
using game::AdsManager;

using AdsManagerTest = AdsTest;

// The store outlives each component, so every pass stands for the next launch: the first reads 0
// and writes 1, the second reads 1 and writes 2. OpenGameCount() keeps the number of earlier
// launches, while the stored value is already one higher. The ten extra frames would show a count
// made per frame instead of per launch.
TEST_F(AdsManagerTest, EachLaunchIsCountedOnceOnTheFirstFrame) {
    for (int earlier : {0, 1, 2}) {
        SCOPED_TRACE(earlier);
        game::MAX_Manager* manager = MakeManager();
        EXPECT_EQ(AdsManager::Instance(), manager);
        EXPECT_EQ(manager->OpenGameCount(), earlier);
        EXPECT_EQ(game::DynamicDataManager::Store().GetInt(AdsManager::kOpenGameCountPref), earlier + 1);
        Frames(10);
        EXPECT_EQ(game::DynamicDataManager::Store().GetInt(AdsManager::kOpenGameCountPref), earlier + 1);
        // The old component must be gone before the next pass. Otherwise the next MakeManager()
        // would make a second one, which destroys itself as the test below shows.
        eng::GameObject::Destroy(&manager->gameObject());
        Frames(1);
    }
}

TEST_F(AdsManagerTest, ASecondComponentDestroysItselfAndTheFirstKeepsWorking) {
    AnswerEveryLoadAtOnce();
    game::MAX_Manager* first = MakeManager();
    // The duplicate is marked for destruction within AddComponent, before a single frame has run.
    auto* second = eng::GameObject::Create("MoreAds")->AddComponent<game::MAX_Manager>();
    EXPECT_TRUE(second->gameObject().isDestroying());
    EXPECT_TRUE(log.Contains("There is more than one instance of class AdsManager"));
    Frames(1);
    EXPECT_EQ(AdsManager::Instance(), first);
    // Init comes only after the duplicate has gone, so a duplicate that cleared the instance or
    // stopped the loads on its way out would be noticed here.
    first->Init();
    Seconds(2);
    EXPECT_TRUE(network().IsAdReady(AdFormat::Rewarded, first->rewardedID));
}

TEST_F(AdsManagerTest, TheKeyAndUnitIdsComeFromTheSettingsAndAreNeverShown) {
    game::MAX_Manager* manager = MakeManager();
    eng::Settings& settings = eng::AppServices::settings();
    EXPECT_EQ(manager->maxSdkKey, settings.GetString("ads.sdk_key"));
    EXPECT_EQ(manager->maxSdkKey.size(), game::SimulatedAdNetwork::kSdkKeyLength);
    EXPECT_EQ(manager->interID, settings.GetString("ads.interstitial_id"));
    EXPECT_FALSE(manager->mrecID.empty());

    std::string dump = eng::Assets::Dump(manager->gameObject()).dump();
    // Searching for an empty string gives position 0 and not npos, so this loop also fails if one
    // of the six values was left empty.
    for (const std::string* secret : {&manager->maxSdkKey, &manager->bannerID, &manager->interID,
                                      &manager->rewardedID, &manager->aoaID, &manager->mrecID})
        EXPECT_EQ(dump.find(*secret), std::string::npos) << "dump shows " << *secret;
    // The mask has to be present. Without this check, a dump that left the component out
    // altogether would pass the loop above.
    EXPECT_NE(dump.find("(hidden)"), std::string::npos);

    AnswerEveryLoadAtOnce();
    manager->Init();
    Seconds(3);
    for (const auto& entry : log.entries())
        for (const std::string* secret : {&manager->maxSdkKey, &manager->rewardedID, &manager->interID})
            EXPECT_EQ(entry.text.find(*secret), std::string::npos) << entry.text;
}

// Tries an empty key, a short one and a long one with spaces in it. Each must leave the network
// uninitialised and without activity, and the log must name the setting but not repeat its value.
TEST_F(AdsManagerTest, AMalformedKeyStartsNoAdvertsAndSaysWhyWithoutTheKey) {
    for (const char* key :
         {"", "short-key",
          "pawhaven desktop simulated mediation key for local runs tests and demos 0123456789abcd"}) {
        SCOPED_TRACE(key);
        // Written before the component is made, because the manager already holds its key when
        // MakeManager() returns.
        eng::AppServices::settings().Set("ads.sdk_key", key);
        game::MAX_Manager* manager = MakeManager();
        log.Clear();
        manager->Init();
        Seconds(3);
        EXPECT_FALSE(network().isInitialized());
        EXPECT_TRUE(activity.empty());
        EXPECT_TRUE(log.Contains("ads.sdk_key"));
        // The empty key is left out, as an empty text is found in any string.
        if (*key) {
            EXPECT_FALSE(log.Contains(key));
        }
        eng::GameObject::Destroy(&manager->gameObject());
        Frames(1);
    }
}

// Init is not called here: an offer is stored and reported even though this test never starts the
// network. The stored placement is what later rewarded events carry.
TEST_F(AdsManagerTest, ARewardedOfferRecordsItsPlacement) {
    game::MAX_Manager* manager = MakeManager();
    manager->OnRewardedOffer("MoreHeart");
    EXPECT_EQ(manager->placement, "MoreHeart");
    ASSERT_EQ(backend->sent.size(), 1u);
    EXPECT_EQ(backend->sent[0].name, "ads_reward_offer");
    EXPECT_EQ(backend->sent[0].params, (std::vector<game::AnalyticsParameter>{{"placement", "MoreHeart"}}));
}

TEST_F(AdsManagerTest, NetworkSettingsAreCheckedAndTheShippedOnesAreTheDesktopDefaults) {
    for (AdFormat f : game::kAdFormats)
        EXPECT_EQ(game::AdFormatSettings::FromSettings(f, eng::AppServices::settings()),
                  game::AdFormatSettings::DesktopDefault(f))
            << game::AdFormatName(f);
    // At a fill rate of 0 no load succeeds, so tests that need one of these two formats call
    // AnswerEveryLoadAtOnce() first.
    EXPECT_EQ(game::AdFormatSettings::DesktopDefault(AdFormat::Interstitial).fillRate, 0);
    EXPECT_EQ(game::AdFormatSettings::DesktopDefault(AdFormat::AppOpen).fillRate, 0);
    EXPECT_EQ(game::AdFormatSettings::DesktopDefault(AdFormat::Rewarded).fillRate, 1);
    EXPECT_EQ(game::AdFormatSettings::DesktopDefault(AdFormat::Rewarded).runSeconds, 5);

    // A separate Settings object keeps the bad values out of the ones the application uses.
    eng::Settings settings;
    // Fill 2 is above 1, latency -1 is below 0 and a run of 0 lasts no time. Each falls back to
    // its own default and logs one warning, which makes the three counted below. The error code
    // and the revenue are valid and stay as given, so one bad value does not discard the rest.
    settings.Set("ads.network.rewarded.fill", 2);
    settings.Set("ads.network.rewarded.latency_seconds", -1);
    settings.Set("ads.network.rewarded.run_seconds", 0);
    settings.Set("ads.network.rewarded.error_code", 7);
    settings.Set("ads.network.rewarded.revenue", 0.0123);
    log.Clear();
    game::AdFormatSettings s = game::AdFormatSettings::FromSettings(AdFormat::Rewarded, settings);
    game::AdFormatSettings fallback = game::AdFormatSettings::DesktopDefault(AdFormat::Rewarded);
    EXPECT_EQ(s.fillRate, fallback.fillRate);
    EXPECT_EQ(s.latencySeconds, fallback.latencySeconds);
    EXPECT_EQ(s.runSeconds, fallback.runSeconds);
    EXPECT_EQ(s.errorCode, 7);
    // The comparison is exact. 0.0123 held as a float and widened to double would differ from the
    // literal, whereas 12300 millionths gives it back.
    EXPECT_EQ(s.revenue, 0.0123) << "whole micro-dollars, not the float's digits";
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains("ads.network.rewarded.fill"));
}

TEST_F(AdsManagerTest, AnEmptyUnitIdFailsItsLoads) {
    AnswerEveryLoadAtOnce();
    eng::AppServices::settings().Set("ads.rewarded_id", "");
    StartAdverts();
    // An assertion, because the iterator found next is dereferenced without a check.
    ASSERT_GE(backend->Count("ads_reward_fail"), 1);
    auto fail = std::find_if(backend->sent.begin(), backend->sent.end(),
                             [](const auto& s) { return s.name == "ads_reward_fail"; });
    // The placement is empty since nothing has been offered or shown yet. The code is the
    // invalid-unit one although the fill rate would let the load succeed.
    EXPECT_EQ(fail->params,
              (std::vector<game::AnalyticsParameter>{
                  {"placement", ""},
                  {"errormsg",
                   "RewardedFailedToLoad_" + std::to_string(game::SimulatedAdNetwork::kErrorInvalidUnit)}}));
}

// Script lines as a headless run reads them.
int RunScript(const std::string& text) {
    // The tests expect 0 when every line is accepted and 1 when a line is refused.
    std::istringstream in(text);
    return eng::ScriptRunner::Run(in, 600);
}

TEST_F(AdsManagerTest, ScriptCommandsSetTheNetworkAndSendTheAppAway) {
    game::AdsCommands::Register();
    // "fail 321" changes two settings, the fill rate to 0 and the error code to 321. "fill"
    // without a number means 1, seen on the app-open format because its default is 0.
    EXPECT_EQ(RunScript("ads rewarded fail 321\n"
                        "ads banner latency 2.5\n"
                        "ads mrec fill 0.25\n"
                        "ads appopen fill\n"
                        "app background\n"),
              0);
    EXPECT_EQ(network().settings(AdFormat::Rewarded).fillRate, 0);
    EXPECT_EQ(network().settings(AdFormat::Rewarded).errorCode, 321);
    EXPECT_EQ(network().settings(AdFormat::Banner).latencySeconds, 2.5f);
    EXPECT_EQ(network().settings(AdFormat::Mrec).fillRate, 0.25f);
    EXPECT_EQ(network().settings(AdFormat::AppOpen).fillRate, 1);
    EXPECT_TRUE(eng::Input::applicationPaused());
    EXPECT_EQ(RunScript("app foreground\n"), 0);
    EXPECT_FALSE(eng::Input::applicationPaused());

    // Each line runs as its own script, so each has to be refused by itself: an unknown format, a
    // fill above 1, a missing error code, a negative latency, an unknown setting and an unknown
    // app state.
    for (const char* bad : {"ads sofa fill\n", "ads rewarded fill 2\n", "ads rewarded fail\n",
                            "ads banner latency -1\n", "ads banner wobble 1\n", "app sideways\n"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(RunScript(bad), 1);
    }
}

TEST_F(AdsManagerTest, PartialFillRatesAreSpreadEvenly) {
    AnswerEveryLoadAtOnce();
    // Set after AnswerEveryLoadAtOnce(), which sets the fill rate of the formats itself, and
    // before the first load is asked for.
    network().settings(AdFormat::Rewarded).fillRate = 0.25f;
    game::MAX_Manager* manager = StartAdverts();
    // Each advert that loads is shown and closed, so the next load follows.
    std::string answers;
    network().onActivity().Add([&](AdFormat f, const std::string& action) {
        if (f != AdFormat::Rewarded) return;
        if (action == "load") answers += 'L';
        if (action == "fail") answers += 'f';
    });
    while (answers.size() < 14 &&
           StepUntil([&] { return network().IsAdReady(AdFormat::Rewarded, manager->rewardedID); }, 400)) {
        manager->ShowRewarded(nullptr, "");
        network().CloseFullScreen();
    }
    // The recording starts after StartAdverts(), so it may begin anywhere in the cycle and is read
    // from its first L. If it begins with fffL, four passes give 16 letters, the first L is at
    // index 3 and exactly 13 letters remain from there.
    EXPECT_EQ(answers.substr(answers.find('L'), 13), "LfffLfffLfffL") << "one load in four fills";
}

}  // namespace
