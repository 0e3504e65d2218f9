/*
 * Drives the advert formats on the shared ad network and passes the network's events to the
 * handlers of the component. Awake copies the key and unit ids from settings, so it must run
 * before Init or a load uses them. Init starts the SDK, and the set-up method of a format
 * subscribes its events and then starts or queues the first load, or creates the view.
 * Subscriptions are guarded by FirstRegistration, so a set-up can run again without doubling
 * events, and paid revenue from the formats meets in RevenuePaid.
 */
#include "game/platform/MAX_Manager.h"

#include "engine/app/AppServices.h"
#include "engine/core/Reflect.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "game/platform/FirebaseRemoteData.h"
#include "game/platform/HandleAppsflyer.h"
#include "game/platform/SimulatedAdNetwork.h"

namespace game {
namespace {

// Dumps show whether a value is set, never the value.
const char* Shown(const std::string& secret) {
    return secret.empty() ? "" : "(hidden)";
}

}  // namespace

SimulatedAdNetwork& MAX_Manager::Network() {
    return SimulatedAdNetwork::Shared();
}

void MAX_Manager::Reflect(eng::Reflector& r) {
    AdsManager::Reflect(r);
    r.State("maxSdkKey", Shown(maxSdkKey));
    r.State("bannerID", Shown(bannerID));
    r.State("interID", Shown(interID));
    r.State("rewardedID", Shown(rewardedID));
    r.State("aoaID", Shown(aoaID));
    r.State("mrecID", Shown(mrecID));
}

void MAX_Manager::Awake() {
    AdsManager::Awake();
    // The base Awake can mark this object for destruction. Leaving here keeps a duplicate from
    // subscribing to the pause event, which would count pauses and ask for adverts a second time.
    if (gameObject().isDestroying()) return;  // a duplicate
    const eng::Settings& settings = eng::AppServices::settings();
    maxSdkKey = settings.GetString("ads.sdk_key");
    bannerID = settings.GetString("ads.banner_id");
    interID = settings.GetString("ads.interstitial_id");
    rewardedID = settings.GetString("ads.rewarded_id");
    aoaID = settings.GetString("ads.app_open_id");
    mrecID = settings.GetString("ads.mrec_id");
    // The lambda holds a bare this, so the component's handle is passed along to tie the
    // subscription to its life.
    eng::Input::onApplicationPause().Add([this](bool paused) { OnApplicationPause(paused); }, handle());
}

// Answers true once per slot for each network generation, by storing the generation it last saw.
// With the slot at 0 and the network at generation 1, the first call stores 1 and returns true,
// and the next returns false. If the network moves to generation 2, the slot differs again and the
// handlers are added anew. A generation of 0 would look like one already registered.
bool MAX_Manager::FirstRegistration(Registration which) {
    unsigned generation = Network().generation();
    if (registeredWith_[which] == generation) return false;
    registeredWith_[which] = generation;
    return true;
}

void MAX_Manager::Init() {
    AdsManager::Init();
    SimulatedAdNetwork& network = Network();
    // The handler is added before InitializeSdk, so an event raised during that call is not
    // missed. The guard covers the subscription alone: a repeated Init still sets the key and
    // calls InitializeSdk again.
    if (FirstRegistration(kSdkInitialized))
        network.onSdkInitialized().Add([this] { OnSdkInitializedEvent(); }, handle());
    network.SetSdkKey(maxSdkKey);
    network.InitializeSdk();
}

// The platform name and the currency are constants here. The amount is passed on as the network
// gave it, with no conversion, so it has to be in USD already.
void MAX_Manager::RevenuePaid(const AdInfo& info) {
    OnAdRevenuePaidEvent(RevalueInfor(kMediationPlatform, info.networkName, info.adUnitId, info.placement,
                                      info.revenue, kCurrency));
}

void MAX_Manager::InitInterstitialCallback() {
    if (FirstRegistration(kInterstitial)) {
        auto& c = Network().callbacks(AdFormat::Interstitial);
        eng::Handle h = handle();
        c.loaded.Add([this](const AdInfo&) { OnInterstitialLoaded(); }, h);
        c.loadFailed.Add([this](const std::string&, int code) { OnInterstitialLoadFailed(code); }, h);
        c.displayed.Add([this](const AdInfo&) { OnInterstitialDisplayed(); }, h);
        c.displayFailed.Add([this](const AdInfo&, int code) { OnInterstitialDisplayFailed(code); }, h);
        c.clicked.Add([this](const AdInfo&) { OnInterstitialClicked(); }, h);
        c.hidden.Add([this](const AdInfo&) { OnInterstitialHidden(); }, h);
        c.revenuePaid.Add([this](const AdInfo& info) { RevenuePaid(info); }, h);
    }
    // This sits outside the guard: running the set-up again adds no handlers but does ask for
    // another load, half a second later.
    Invoke("LoadInterstitial", 0.5f, [this] { LoadInterstitial(); });
}

void MAX_Manager::LoadInterstitial() {
    if (isRemoveAds) return;
    Network().LoadAd(AdFormat::Interstitial, interID);
}

// The checks run in order and stop at the first that fails: adverts removed, capping, then
// readiness. A refused call changes nothing on the network and tells the caller nothing.
void MAX_Manager::ShowInterstitial(bool /*ignoreCapping*/) {
    if (isRemoveAds) return;
    if (!PassInterstitialCapping()) return;
    SimulatedAdNetwork& network = Network();
    if (!network.IsAdReady(AdFormat::Interstitial, interID)) return;
    // Sent after the readiness check, so this event counts shows that had an advert to present,
    // not every request.
    SendAttribution(HandleAppsflyer::AF_INTERS_AVAILABLE);
    network.ShowAd(AdFormat::Interstitial, interID, "");
}

void MAX_Manager::InitRewardedCallback() {
    if (FirstRegistration(kRewarded)) {
        auto& c = Network().callbacks(AdFormat::Rewarded);
        eng::Handle h = handle();
        c.loaded.Add([this](const AdInfo&) { OnRewardedLoaded(); }, h);
        c.loadFailed.Add([this](const std::string&, int code) { OnRewardedLoadFailed(code); }, h);
        c.displayFailed.Add([this](const AdInfo&, int code) { OnRewardedDisplayFailed(code); }, h);
        c.displayed.Add([this](const AdInfo&) { OnRewardedDisplayed(); }, h);
        c.clicked.Add([this](const AdInfo&) { OnRewardedClicked(); }, h);
        c.hidden.Add([this](const AdInfo&) { OnRewardedHidden(); }, h);
        c.rewardReceived.Add([this](const AdInfo&) { OnRewardReceived(); }, h);
        c.revenuePaid.Add([this](const AdInfo& info) { RevenuePaid(info); }, h);
    }
    // With both set-ups run together, this load comes one second after the interstitial's, at 1.5
    // s against 0.5 s.
    Invoke("LoadRewarded", 1.5f, [this] { LoadRewarded(); });
}

// There is no isRemoveAds test here or in ShowRewarded, so rewarded adverts keep working for a
// player who has removed the others.
void MAX_Manager::LoadRewarded() {
    Network().LoadAd(AdFormat::Rewarded, rewardedID);
}

void MAX_Manager::ShowRewarded(Callback callback, const std::string& rewardPlacement, Callback onNoADS) {
    // Test mode pays the reward at once. No attribution event is sent, and callbackReward and
    // placement keep their earlier values.
    if (isTestReward) {
        if (callback) callback();
        return;
    }
    SendAttribution(HandleAppsflyer::AF_REWARDED_CALL_SHOW);
    SimulatedAdNetwork& network = Network();
    if (network.IsAdReady(AdFormat::Rewarded, rewardedID)) {
        SendAttribution(HandleAppsflyer::AF_REWARDED_AVAILABLE);
        // Both members are set before ShowAd, so they are in place if the network raises an event
        // during the call. When no advert is ready they stay untouched, the new callback is
        // dropped, and onNoADS runs if one was given.
        callbackReward = std::move(callback);
        placement = rewardPlacement;
        network.ShowAd(AdFormat::Rewarded, rewardedID, placement);
    } else if (onNoADS) {
        onNoADS();
    }
}

void MAX_Manager::InitBannerCallback() {
    if (FirstRegistration(kBanner)) {
        auto& c = Network().callbacks(AdFormat::Banner);
        eng::Handle h = handle();
        c.loaded.Add([this](const AdInfo&) { OnBannerLoaded(); }, h);
        c.loadFailed.Add([this](const std::string&, int) { OnBannerLoadFailed(); }, h);
        c.revenuePaid.Add([this](const AdInfo& info) { RevenuePaid(info); }, h);
    }
    LoadBanner();
}

void MAX_Manager::LoadBanner() {
    if (isRemoveAds) return;
    SimulatedAdNetwork& network = Network();
    network.CreateView(AdFormat::Banner, bannerID);
    // Adaptive sizing is asked for only when the screen is not portrait.
    network.SetViewExtraParameter(AdFormat::Banner, "adaptive_banner", IsPortrait() ? "false" : "true");
    network.SetViewBackgroundColor(AdFormat::Banner, {1, 1, 1, 0});
}

void MAX_Manager::ShowBanner() {
    // Read now: a value fetched later counts from the next call.
    if (isRemoveAds || !FirebaseRemoteData::BANNER_ON_OFF()) return;
    Network().ShowView(AdFormat::Banner);
}

// Hiding does not look at isRemoveAds, so a banner already on screen when adverts are removed can
// still be taken down.
void MAX_Manager::HideBanner() {
    Network().HideView(AdFormat::Banner);
}

bool MAX_Manager::IsBannerShown() const { return Network().IsViewVisible(AdFormat::Banner); }

void MAX_Manager::InitAOACallback() {
    if (FirstRegistration(kAppOpen)) {
        auto& c = Network().callbacks(AdFormat::AppOpen);
        eng::Handle h = handle();
        // Failing to show and failing to load end in the same handler, which therefore gets
        // neither the error code nor the stage that failed.
        c.displayFailed.Add([this](const AdInfo&, int) { OnAOAFailed(); }, h);
        c.hidden.Add([this](const AdInfo&) { OnAOAHidden(); }, h);
        c.loaded.Add([this](const AdInfo&) { OnAOALoaded(); }, h);
        c.loadFailed.Add([this](const std::string&, int) { OnAOAFailed(); }, h);
        c.revenuePaid.Add([this](const AdInfo& info) { RevenuePaid(info); }, h);
    }
    LoadAOA();
}

void MAX_Manager::LoadAOA() {
    if (isRemoveAds) return;
    Network().LoadAd(AdFormat::AppOpen, aoaID);
}

void MAX_Manager::ShowAOA(Callback /*callback*/, bool /*ignoreCapping*/) {
    SimulatedAdNetwork& network = Network();
    if (!AppOpenAllowed() || !network.IsAdReady(AdFormat::AppOpen, aoaID)) return;
    // Raised before ShowAd. Set afterwards, it could overwrite a change made by a handler that the
    // network calls during the show.
    aoaShowing = true;
    network.ShowAd(AdFormat::AppOpen, aoaID, "");
}

void MAX_Manager::InitMRECCallback() {
    if (FirstRegistration(kMrec)) {
        auto& c = Network().callbacks(AdFormat::Mrec);
        eng::Handle h = handle();
        c.loaded.Add([this](const AdInfo&) { OnMrecLoaded(); }, h);
        c.loadFailed.Add([this](const std::string&, int) { OnMrecLoadFailed(); }, h);
        c.revenuePaid.Add([this](const AdInfo& info) { RevenuePaid(info); }, h);
    }
    // The handlers above are subscribed even with an empty id. Only the creation of the view
    // depends on the id and on isRemoveAds.
    if (!mrecID.empty() && !isRemoveAds) Network().CreateView(AdFormat::Mrec, mrecID);
}

void MAX_Manager::LoadMREC() {
    if (mrecID.empty() || isRemoveAds) return;
    Network().LoadAd(AdFormat::Mrec, mrecID);
}

void MAX_Manager::ShowMREC() {
    if (mrecID.empty() || isRemoveAds) return;
    Network().ShowView(AdFormat::Mrec);
}

void MAX_Manager::HideMREC() {
    // Only the id is tested, so a view shown before adverts were removed can still be hidden.
    if (mrecID.empty()) return;
    Network().HideView(AdFormat::Mrec);
}

// Leaving and returning form a pair: the pause stamps timeOutGame, and the return goes through
// ShowAOA, whose own checks may turn the request down. A return with no advert loaded thus shows
// nothing.
void MAX_Manager::OnApplicationPause(bool paused) {
    if (paused) {
        ++onPauseCount;
        timeOutGame = eng::WallClock::Now();
    } else {
        ShowAOA(nullptr, false);
    }
}

}  // namespace game
