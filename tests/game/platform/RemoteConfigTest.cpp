// Start-up of analytics and remote configuration against a real HTTP server
// on 127.0.0.1: what the holder ends up with, what the log says, and that the
// frame loop never waits for the network.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <tuple>

#include "LocalHttpServer.h"
#include "PlatformTestSupport.h"
#include "engine/app/AppServices.h"
#include "engine/app/LaunchOptions.h"
#include "engine/platform/TempDir.h"
#include "game/platform/FirebaseRemoteData.h"
#include "game/platform/HandleFireBase.h"
#include "support/EngineTest.h"

namespace {

using game::FirebaseRemoteData;
using game::HandleFireBase;
using platform_test::StepUntil;

// interAdsTime, useOpenAds, openAdsTime, rateOff, levelShowRate, pushInterClick, bannerOnOff
using Values = std::tuple<int, bool, int, bool, int, bool, bool>;

// Starts the component against a local server and compares the seven static values it fills with
// what the served document should give. A test configures the address, calls Initialize and steps
// frames until start-up has settled, which also happens when the fetch fails or is never made. The
// values are static and outlast a test, so the fixture resets them before and after. Start-up
// first asks the capturing back end for its dependency status, then enables analytics, then
// fetches. Current gathers the values in the order in which the keys are read.
Values Current() {
    return {FirebaseRemoteData::INTER_ADS_TIME(),  FirebaseRemoteData::USE_OPEN_ADS(),
            FirebaseRemoteData::OPEN_ADS_TIME(),   FirebaseRemoteData::RATE_OFF(),
            FirebaseRemoteData::LEVEL_SHOW_RATE(), FirebaseRemoteData::INTER_AD_PUSH_CLICK_ON_OFF(),
            FirebaseRemoteData::BANNER_ON_OFF()};
}

// The two sets differ only in levelShowRate, 1 against 2. That one number tells whether a fetched
// document was applied or the fetch failed.
const Values kBuiltIn{30, false, 30, false, 1, false, false};
const Values kRegisteredDefaults{30, false, 30, false, 2, false, false};

// Tests with a table of cases call TearDown and SetUp themselves at the top of each pass. The pair
// the framework runs around the test still fits: the first pass tears down the framework's set-up,
// and the last pass leaves one for the framework to tear down.
class RemoteConfigTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        log.Clear();  // cases rerun SetUp inside one test
        eng::MainQueue::Clear();
        FirebaseRemoteData::ResetToBuiltIn();
        game::AnalyticsBackend::SetShared(backend);
        eng::LaunchOptions options;
        options.headless = true;
        options.dataDir = dir.path();
        eng::AppServices::Init(options);
        server = std::make_unique<platform_test::LocalHttpServer>();
        firebase = eng::GameObject::Create("HandleFireBase")->AddComponent<HandleFireBase>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The server's destructor releases handlers that are still holding their answer before it
        // joins its thread, so a test may end without calling Release.
        server.reset();
        game::AnalyticsBackend::SetShared(nullptr);
        eng::AppServices::Shutdown();
        FirebaseRemoteData::ResetToBuiltIn();
    }

    // Has to come after SetUp, which initialises the services that hold the settings, and before
    // Initialize.
    void Configure(const std::string& url, double timeoutSeconds = 5) {
        eng::AppServices::settings().Set("remote_config.url", url);
        eng::AppServices::settings().Set("remote_config.timeout_seconds", timeoutSeconds);
    }
    // Serves document at /config.json, starts up and waits until start-up is over.
    void StartWith(const std::string& document, int status = 200) {
        server->Serve("/config.json", document, status);
        Configure(server->Url("/config.json"));
        firebase->Initialize();
        // A failed ASSERT leaves only this helper, and the calling test goes on with its own
        // checks.
        ASSERT_TRUE(StepUntil([&] { return firebase->remoteConfigSettled(); }));
    }
    std::vector<std::string> FbdtLines() const {
        std::vector<std::string> lines;
        for (auto& e : log.entries())
            if (e.text.rfind("FBDT ", 0) == 0) lines.push_back(e.text);
        return lines;
    }

    TempDir dir;
    std::unique_ptr<platform_test::LocalHttpServer> server;
    std::shared_ptr<platform_test::CaptureBackend> backend =
        std::make_shared<platform_test::CaptureBackend>();
    // Owned by its game object, so it must not be used once that object is destroyed.
    HandleFireBase* firebase = nullptr;
};

TEST_F(RemoteConfigTest, WithoutAnAddressOrAServerTheBuiltInValuesStay) {
    for (std::string url : {std::string(), platform_test::DeadAddress()}) {
        SCOPED_TRACE(url.empty() ? "no address" : url);
        TearDown();
        SetUp();
        Configure(url);
        firebase->Initialize();
        ASSERT_TRUE(StepUntil([&] { return firebase->remoteConfigSettled(); }));
        // levelShowRate is still 1 here: the registered defaults do not take effect without a
        // successful fetch.
        EXPECT_EQ(Current(), kBuiltIn);
        EXPECT_TRUE(FbdtLines().empty());
        // Analytics itself started: the dependency check said yes.
        EXPECT_EQ(firebase->dependencyStatus(), game::DependencyStatus::Available);
        EXPECT_TRUE(backend->collectionEnabled);
        EXPECT_EQ(backend->userProperties,
                  (std::map<std::string, std::string>{{"sign_up_method", "Google"}}));
    }
}

TEST_F(RemoteConfigTest, ADocumentWithoutValuesGivesTheRegisteredDefaultsAndSevenLogLines) {
    StartWith("{}");
    // An empty object counts as a successful fetch, so levelShowRate moves from 1 to 2.
    EXPECT_EQ(Current(), kRegisteredDefaults);
    EXPECT_EQ(FbdtLines(), (std::vector<std::string>{
                               "FBDT inter_ad_capping_time 30",
                               "FBDT open_ad_on_off False",
                               "FBDT open_ad_capping_time 30",
                               "FBDT show_rate_off_country False",
                               "FBDT level_show_rate 2",
                               "FBDT inter_ad_push_click_on_off False",
                               "FBDT banner_on_off False",
                           }));
    EXPECT_EQ(server->requests(), 1);
}

TEST_F(RemoteConfigTest, ValuesAreTrimmedAndConverted) {
    // Numbers and booleans may come as JSON values or as text. In the raw string \t and \n are
    // JSON escapes, so the parser delivers a tab, "+7" and a line break, which must read as 7.
    // Case does not matter for booleans, and an unknown key is ignored.
    StartWith(R"({"inter_ad_capping_time": " 45 ", "open_ad_on_off": true, "open_ad_capping_time": 60,
                  "show_rate_off_country": "False", "level_show_rate": "\t+7\n",
                  "inter_ad_push_click_on_off": "tRuE", "banner_on_off": "TRUE", "unused_key": "x"})");
    EXPECT_EQ(Current(), (Values{45, true, 60, false, 7, true, true}));
    auto lines = FbdtLines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "FBDT inter_ad_capping_time 45");
    EXPECT_EQ(lines[6], "FBDT banner_on_off True");
}

TEST_F(RemoteConfigTest, AValueThatDoesNotConvertStopsTheReadingAtThatKey) {
    struct Case {
        const char* document;
        Values expected;  // from the previous values {11, true, 12, true, 13, true, true}
    };
    // The fourth case shows all the outcomes: the first key is the smallest int and is accepted,
    // the second is absent and takes its registered default of false, the third is 4.5 and stops
    // the reading, so the remaining values stay at 12, true, 13, true, true. In the third case
    // 2147483648 is one more than an int can hold.
    const Case cases[] = {
        // Second key bad: the first is read, the rest keep their previous values.
        {R"({"inter_ad_capping_time": "45", "open_ad_on_off": "yes", "level_show_rate": "5"})",
         {45, true, 12, true, 13, true, true}},
        {R"({"inter_ad_capping_time": "45s"})", {11, true, 12, true, 13, true, true}},
        {R"({"inter_ad_capping_time": "2147483648"})", {11, true, 12, true, 13, true, true}},
        {R"({"inter_ad_capping_time": "-2147483648", "open_ad_capping_time": 4.5})",
         {INT_MIN, false, 12, true, 13, true, true}},
        {R"({"inter_ad_capping_time": ""})", {11, true, 12, true, 13, true, true}},
        // Last key bad: everything before it is read.
        {R"({"banner_on_off": "1"})", {30, false, 30, false, 2, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        TearDown();
        SetUp();
        // Each previous value differs from both the built-in value and the registered default, so
        // a field that was left alone can be told from one that was filled in.
        FirebaseRemoteData::SetInterAdsTime(11);
        FirebaseRemoteData::SetUseOpenAds(true);
        FirebaseRemoteData::SetOpenAdsTime(12);
        FirebaseRemoteData::SetRateOff(true);
        FirebaseRemoteData::SetLevelShowRate(13);
        FirebaseRemoteData::SetPushInterClick(true);
        FirebaseRemoteData::SetBannerOnOff(true);
        StartWith(c.document);
        EXPECT_EQ(Current(), c.expected);
        // The log lines come only after all seven keys have been read, so even the values that
        // were taken over leave none.
        EXPECT_TRUE(FbdtLines().empty());
        EXPECT_EQ(log.CountLevel(eng::LogLevel::Warning), 1);
    }
}

TEST_F(RemoteConfigTest, InvalidDocumentsAreFailedFetches) {
    struct Case {
        const char* label;
        std::string body;
        int status;
    };
    // A null or an object as a value makes the whole document invalid, unlike text that does not
    // convert, which stops the reading only at its key. The 404 and 500 cases carry a body that
    // would be accepted with status 200, so the status alone has to reject them.
    const Case cases[] = {
        {"not JSON", "inter_ad_capping_time=45", 200},
        {"truncated JSON", R"({"inter_ad_capping_time": "45")", 200},
        {"a list", R"([{"inter_ad_capping_time": "45"}])", 200},
        {"a string", R"("45")", 200},
        {"a null value", R"({"inter_ad_capping_time": null})", 200},
        {"an object value", R"({"inter_ad_capping_time": {"value": 45}})", 200},
        {"too long", R"({"inter_ad_capping_time": "45", "padding": ")" + std::string(70 * 1024, 'x') + "\"}",
         200},
        {"not found", R"({"inter_ad_capping_time": "45"})", 404},
        {"server error", R"({"inter_ad_capping_time": "45"})", 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        StartWith(c.body, c.status);
        // Comparing with the built-in set shows that not even the registered defaults were
        // applied.
        EXPECT_EQ(Current(), kBuiltIn);
        EXPECT_TRUE(FbdtLines().empty());
        EXPECT_TRUE(log.Contains("Remote configuration fetch from"));
    }
}

TEST_F(RemoteConfigTest, FramesKeepRunningWhileTheFetchIsPending) {
    server->Serve("/config.json", R"({"inter_ad_capping_time": 90})", 200, /*hold=*/true);
    Configure(server->Url("/config.json"));
    firebase->Initialize();
    // The handler counts the request before it starts to wait, so from here on the fetch is known
    // to be pending on the server.
    ASSERT_TRUE(StepUntil([&] { return server->requests() == 1; }));
    int before = eng::Time::frameCount();
    // If a frame waited for the network, this call would hang, because the answer is not released
    // until further down.
    Frames(120);
    EXPECT_EQ(eng::Time::frameCount(), before + 120);
    EXPECT_FALSE(firebase->remoteConfigSettled());
    EXPECT_EQ(Current(), kBuiltIn);

    server->Release();
    ASSERT_TRUE(StepUntil([&] { return firebase->remoteConfigSettled(); }));
    EXPECT_EQ(FirebaseRemoteData::INTER_ADS_TIME(), 90);
}

TEST_F(RemoteConfigTest, AServerThatNeverAnswersTimesOut) {
    server->Serve("/config.json", "{}", 200, /*hold=*/true);
    // The server holds its answer for good, so only this timeout of 0.2 s can end the start-up.
    Configure(server->Url("/config.json"), 0.2);
    firebase->Initialize();
    ASSERT_TRUE(StepUntil([&] { return firebase->remoteConfigSettled(); }));
    EXPECT_EQ(Current(), kBuiltIn);
    EXPECT_TRUE(log.Contains("Remote configuration fetch from"));
}

TEST_F(RemoteConfigTest, DestroyingTheComponentMidFetchNeitherHangsNorCallsIntoIt) {
    server->Serve("/config.json", "{}", 200, /*hold=*/true);
    Configure(server->Url("/config.json"));
    firebase->Initialize();
    ASSERT_TRUE(StepUntil([&] { return server->requests() == 1; }));
    // firebase is dangling after the destroy has taken effect, so the test can no longer ask
    // whether start-up has settled and steps a few frames instead.
    eng::GameObject::Destroy(&firebase->gameObject());
    Frames(1);  // the destroy breaks the request off instead of waiting out the timeout
    server->Release();
    Frames(5);
    // Had the late "{}" still been applied, levelShowRate would now be 2.
    EXPECT_EQ(Current(), kBuiltIn);
    EXPECT_TRUE(FbdtLines().empty());
}

TEST_F(RemoteConfigTest, AnUnavailableDependencyStartsNothing) {
    backend->answer = game::DependencyStatus::UnavailableOther;
    server->Serve("/config.json", "{}");
    Configure(server->Url("/config.json"));
    firebase->Initialize();
    // Start-up also counts as settled when it ends at the dependency check.
    ASSERT_TRUE(StepUntil([&] { return firebase->remoteConfigSettled(); }));
    EXPECT_TRUE(log.Contains("Could not resolve all ANALYTICS dependencies: UnavailableOther"));
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 1);
    EXPECT_FALSE(backend->collectionEnabled);
    EXPECT_TRUE(backend->userProperties.empty());
    // The document was being served and the address was set, so zero requests means that the fetch
    // was never tried.
    EXPECT_EQ(server->requests(), 0);
    EXPECT_EQ(Current(), kBuiltIn);
}

TEST_F(RemoteConfigTest, ASecondInitializeFetchesNothingMore) {
    server->Serve("/config.json", "{}");
    Configure(server->Url("/config.json"));
    firebase->Initialize();
    // No frame runs between the two calls, so the second one arrives while the first start-up is
    // still under way.
    firebase->Initialize();
    ASSERT_TRUE(StepUntil([&] { return firebase->remoteConfigSettled(); }));
    // Leaves time for a second fetch to show itself before the requests are counted.
    Frames(10);
    EXPECT_EQ(server->requests(), 1);
    EXPECT_EQ(FbdtLines().size(), 7u);
}

}  // namespace
