/*
 * Holds the rules and bookkeeping of adverts that do not depend on the network, while a subclass
 * does the loading and showing. The subclass passes network events to the On... handlers, which
 * send the matching events and keep the state up to date. A failed load raises the format's retry
 * counter and schedules another load through Invoke; a successful one sets the counter back to 0.
 * When a full-screen advert closes, the next one is requested. PassInterstitialCapping measures
 * from timeCloseIntersAds and AppOpenAllowed from timeOutGame.
 */
#include "game/platform/AdsManager.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/app/AppServices.h"
#include "engine/core/Reflect.h"
#include "engine/core/WallClock.h"
#include "engine/platform/PrefStore.h"
#include "engine/render/Screen.h"
#include "game/data/DynamicDataManager.h"
#include "game/platform/AnalyticsBackend.h"
#include "game/platform/FirebaseRemoteData.h"
#include "game/platform/HandleAppsflyer.h"
#include "game/platform/HandleFireBase.h"

namespace game {
namespace {

// Through the store, and on the event stream as every preference write is.
void SavePref(const char* key, int value) {
    // Stored before the event goes out, so a listener that reads the store finds the new value.
    DynamicDataManager::Store().SetInt(key, value);
    DynamicDataManager::OnPrefChanged.InvokeIfAny(key, value);
}

// Gives local time without a zone suffix. The floor matters for times before 1970: -0.5 becomes
// -1, where the cast alone would give 0.
std::string LocalIso(double unixSeconds) {
    std::time_t t = static_cast<std::time_t>(std::floor(unixSeconds));
    std::tm tm{};
    localtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &tm);
    return text;
}

// Can be null, so each caller tests the result before it logs.
HandleFireBase* Analytics() {
    return HandleFireBase::Instance();
}

}  // namespace

void AdsManager::Reflect(eng::Reflector& r) {
    app_base::Singleton<AdsManager>::Reflect(r);
    r.State("isRemoveAds", isRemoveAds);
    r.Field("isTestReward", isTestReward);
    r.State("openGameCount", openGameCount);
    r.State("onPauseCount", onPauseCount);
    r.State("aoaShowing", aoaShowing);
    // Tells only whether a callback is set; it stays 1 after a reward, since the slot is not
    // cleared.
    r.State("callbackReward", callbackReward ? 1 : 0);
    r.State("placement", placement);
    r.State("interstitialRetryAttempt", interstitialRetryAttempt);
    r.State("rewardedRetryAttempt", rewardedRetryAttempt);
    r.State("bannerRetryAttempt", bannerRetryAttempt);
    r.State("mrecRetryAttempt", mrecRetryAttempt);
    r.State("aoaRetryAttempt", aoaRetryAttempt);
    r.State("timeCloseIntersAds", LocalIso(timeCloseIntersAds));
    r.State("timeOutGame", LocalIso(timeOutGame));
}

void AdsManager::Start() {
    // The member keeps the count from before this launch while the store gets one more: the first
    // launch reads 0 and stores 1, the second reads 1 and stores 2. AppOpenAllowed relies on that
    // 0.
    openGameCount = DynamicDataManager::Store().GetInt(kOpenGameCountPref, 0);
    // At the largest int the stored count stays put, as adding one would overflow.
    if (openGameCount < std::numeric_limits<int>::max()) SavePref(kOpenGameCountPref, openGameCount + 1);
}

void AdsManager::Init() {
    // A day ago, so neither capping holds back the first advert of a run.
    double dayAgo = eng::WallClock::Now() - kSecondsPerDay;
    // This works for limits of up to a day: 86400 seconds have then already passed on both clocks.
    timeCloseIntersAds = dayAgo;
    timeOutGame = dayAgo;
}

void AdsManager::OnSdkInitializedEvent() {
    InitInterstitialCallback();
    InitRewardedCallback();
    InitAOACallback();
    InitBannerCallback();
    InitMRECCallback();
}

void AdsManager::SetIsRemoveAds(bool value) {
    SavePref(kIsRemoveAdsPref, value ? 1 : 0);
    // Set before the two hide calls, so they already see the new value. Switching the flag off
    // shows nothing by itself.
    isRemoveAds = value;
    if (value) {
        HideBanner();
        HideMREC();
    }
}

bool AdsManager::IsConnectionNetwork() const {
    return eng::AppServices::reachability().IsOnline();
}

// A square screen counts as portrait.
bool AdsManager::IsPortrait() const {
    return eng::Screen::height() >= eng::Screen::width();
}

void AdsManager::OnRewardedOffer(const std::string& offerPlacement) {
    // Kept as well as logged, because the later rewarded events send this placement again.
    placement = offerPlacement;
    if (HandleFireBase* analytics = Analytics())
        analytics->LogEventWithParameterString(HandleFireBase::ADS_REWARD_OFFER, "placement", placement);
}

void AdsManager::OnAdRevenuePaidEvent(const RevalueInfor& impressionData) {
    AnalyticsBackend::Shared().LogEvent("ad_impression", {{"ad_platform", impressionData.SDK()},
                                                          {"ad_source", impressionData.Network()},
                                                          {"ad_unit_name", impressionData.ID()},
                                                          {"ad_format", impressionData.Placement()},
                                                          {"value", impressionData.Revenue()},
                                                          {"currency", impressionData.Currency()}});
}

// The clamp gives a negative attempt the 1 second of attempt 0; attempt 3 waits 8 seconds, and 6
// or more wait 64.
float AdsManager::RetryDelay(int attempt) {
    return std::ldexp(1.0f, std::clamp(attempt, 0, kMaxBackoffExponent));
}

// The first event goes out even when the advert is then held back, so the two events together show
// how many requests capping stops. The comparison is strict: with a limit of 30 seconds, 29.9 is
// refused and 30 passes.
bool AdsManager::PassInterstitialCapping() {
    SendAttribution(HandleAppsflyer::AF_INTERS_CALL_SHOW);
    if (eng::WallClock::Now() - timeCloseIntersAds < FirebaseRemoteData::INTER_ADS_TIME()) return false;
    SendAttribution(HandleAppsflyer::AF_INTERS_PASSED_CAPPING_TIME);
    return true;
}

// Unlike the interstitial check, this one sends no events and changes nothing, so it can be asked
// at any time. Its gap runs from the last trip to the background, not from the last app-open
// advert.
bool AdsManager::AppOpenAllowed() const {
    if (isRemoveAds || !FirebaseRemoteData::USE_OPEN_ADS() || aoaShowing) return false;
    if (eng::WallClock::Now() - timeOutGame < FirebaseRemoteData::OPEN_ADS_TIME()) return false;
    // The very first launch shows none until the app has been in the background once.
    return openGameCount != 0 || onPauseCount != 0;
}

void AdsManager::SendAttribution(const char* eventName) {
    // Without an attribution instance the event is dropped.
    if (HandleAppsflyer* attribution = HandleAppsflyer::Instance()) attribution->LogEventWithName(eventName);
}

void AdsManager::OnInterstitialLoaded() {
    interstitialRetryAttempt = 0;
    if (HandleFireBase* analytics = Analytics()) analytics->LogEventWithString(HandleFireBase::AD_INTER_LOAD);
}

void AdsManager::OnInterstitialLoadFailed(int code) {
    // Counted before the delay is worked out, so the first failure waits 2 seconds, the next 4,
    // and from the sixth on 64.
    ++interstitialRetryAttempt;
    Invoke("LoadInterstitial", RetryDelay(interstitialRetryAttempt), [this] { LoadInterstitial(); });
    if (HandleFireBase* analytics = Analytics())
        analytics->LogEventWithParameterString(HandleFireBase::AD_INTER_FAIL, "errormsg",
                                               "FailToLoad_" + std::to_string(code));
}

void AdsManager::OnInterstitialDisplayed() {
    SendAttribution(HandleAppsflyer::AF_INTERS_DISPLAYED);
    if (HandleFireBase* analytics = Analytics()) analytics->LogEventWithString(HandleFireBase::AD_INTER_SHOW);
}

void AdsManager::OnInterstitialDisplayFailed(int code) {
    if (HandleFireBase* analytics = Analytics())
        analytics->LogEventWithParameterString(HandleFireBase::AD_INTER_FAIL, "errormsg",
                                               "FailToShow_" + std::to_string(code));
    // Only failed loads back off. After a failed display the next load starts at once and the
    // retry counter is left alone.
    LoadInterstitial();
}

void AdsManager::OnInterstitialClicked() {
    if (HandleFireBase* analytics = Analytics())
        analytics->LogEventWithString(HandleFireBase::AD_INTER_CLICK);
}

void AdsManager::OnInterstitialHidden() {
    // Capping counts from the close, not from the show.
    timeCloseIntersAds = eng::WallClock::Now();
    Invoke("LoadInterstitial", 0.5f, [this] { LoadInterstitial(); });
}

void AdsManager::OnRewardedLoaded() {
    rewardedRetryAttempt = 0;
}

void AdsManager::OnRewardedLoadFailed(int code) {
    // Counts first as interstitials do, so the waits also begin at 2 seconds. The event carries
    // whichever placement was set last, which is empty until there has been one.
    ++rewardedRetryAttempt;
    Invoke("LoadRewarded", RetryDelay(rewardedRetryAttempt), [this] { LoadRewarded(); });
    if (HandleFireBase* analytics = Analytics())
        analytics->LogEventWithParameterString(HandleFireBase::ADS_REWARD_FAIL, "placement", placement,
                                               "errormsg", "RewardedFailedToLoad_" + std::to_string(code));
}

void AdsManager::OnRewardedDisplayFailed(int code) {
    if (HandleFireBase* analytics = Analytics())
        analytics->LogEventWithParameterString(HandleFireBase::ADS_REWARD_FAIL, "placement", placement,
                                               "errormsg", "RewardedFailedToDisplay_" + std::to_string(code));
    LoadRewarded();
}

void AdsManager::OnRewardedDisplayed() {
    SendAttribution(HandleAppsflyer::AF_REWARDED_DISPLAYED);
    if (HandleFireBase* analytics = Analytics())
        analytics->LogEventWithParameterString(HandleFireBase::ADS_REWARD_SHOW, "placement", placement);
}

void AdsManager::OnRewardedClicked() {
    if (HandleFireBase* analytics = Analytics())
        analytics->LogEventWithParameterString(HandleFireBase::ADS_REWARD_CLICK, "placement", placement);
}

void AdsManager::OnRewardedHidden() {
    Invoke("LoadRewarded", 0.5f, [this] { LoadRewarded(); });
}

// Both events are sent before the reward runs, since the reward may lead to a new offer that
// changes placement. The test on the copy also covers an empty callback, which would throw if
// called.
void AdsManager::OnRewardReceived() {
    SendAttribution(HandleAppsflyer::AF_REWARDED_AD_COMPLETED);
    if (HandleFireBase* analytics = Analytics())
        analytics->LogEventWithParameterString(HandleFireBase::ADS_REWARD_COMPLETE, "placement", placement);
    // A copy: the reward may ask for the next rewarded advert, which replaces the slot.
    if (Callback reward = callbackReward) reward();
}

void AdsManager::OnBannerLoaded() {
    bannerRetryAttempt = 0;
}

void AdsManager::OnBannerLoadFailed() {
    // The banner waits first and counts after: 1, 2, 4, ... seconds.
    Invoke("LoadBanner", RetryDelay(bannerRetryAttempt), [this] { LoadBanner(); });
    ++bannerRetryAttempt;
}

void AdsManager::OnMrecLoaded() {
    mrecRetryAttempt = 0;
}

void AdsManager::OnMrecLoadFailed() {
    // Waits before it counts, like the banner: the first retry comes after 1 second, where the
    // full-screen formats start at 2.
    Invoke("LoadMREC", RetryDelay(mrecRetryAttempt), [this] { LoadMREC(); });
    ++mrecRetryAttempt;
}

void AdsManager::OnAOALoaded() {
    aoaRetryAttempt = 0;
}

void AdsManager::OnAOAFailed() {
    // AppOpenAllowed refuses while this flag is set, so leaving it on after a failed display would
    // block the app-open adverts that follow.
    aoaShowing = false;
    ++aoaRetryAttempt;
    Invoke("LoadAOA", RetryDelay(aoaRetryAttempt), [this] { LoadAOA(); });
}

void AdsManager::OnAOAHidden() {
    aoaShowing = false;
    // Loads at once, without the half second that interstitial and rewarded adverts wait after
    // closing.
    LoadAOA();
}

}  // namespace game
