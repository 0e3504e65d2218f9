#pragma once
// Advertising, whichever network serves it: the launch count, the two
// capping clocks, the per-format retry counters and their back-off, the
// reward of the rewarded advert on screen, and the analytics and attribution
// events of every advert event. MAX_Manager implements the abstract
// operations on the simulated mediation network. Callers reach the one
// instance through AdsManager::Instance() and use only these operations.
// Main loop only.
#include <functional>
#include <string>

#include "game/app/AppBaseSingleton.h"
#include "game/platform/RevalueInfor.h"

namespace game {

class AdsManager : public app_base::Singleton<AdsManager> {
public:
    static constexpr const char* kTypeName = "AdsManager";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr const char* kOpenGameCountPref = "OpenGameCount";
    static constexpr const char* kIsRemoveAdsPref = "IsRemoveAds";
    static constexpr double kSecondsPerDay = 24 * 60 * 60;
    static constexpr int kMaxBackoffExponent = 6;  // waits stop growing at 64 s

    using Callback = std::function<void()>;

    // Ad-free: no interstitial, banner, MREC or app-open advert loads or
    // shows (rewarded adverts still do). Every launch starts without it.
    bool isRemoveAds = false;
    // Set in the scene only: ShowRewarded pays at once, without an advert.
    bool isTestReward = false;
    int openGameCount = 0;  // earlier launches; 0 on the very first
    int onPauseCount = 0;   // times the app went to the background this run
    bool aoaShowing = false;
    Callback callbackReward;  // kept after use; the next ShowRewarded replaces it
    std::string placement;    // of the current rewarded advert
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int bannerRetryAttempt = 0;
    int mrecRetryAttempt = 0;
    int aoaRetryAttempt = 0;
    double timeCloseIntersAds = 0;  // wall-clock seconds of the last interstitial's close
    double timeOutGame = 0;         // wall-clock seconds of the last trip to the background

    // Resets both clocks to a day ago and starts the network. Runs twice per start-up.
    virtual void Init();
    // The network is up: the formats set up in a fixed order.
    virtual void OnSdkInitializedEvent();
    virtual void InitInterstitialCallback() = 0;
    virtual void LoadInterstitial() = 0;
    // Capping applies whatever ignoreCapping says (every caller passes false).
    virtual void ShowInterstitial(bool ignoreCapping) = 0;
    virtual void InitRewardedCallback() = 0;
    virtual void LoadRewarded() = 0;
    // callback runs when the network reports the reward, never on a close;
    // onNoADS runs when no advert is ready.
    virtual void ShowRewarded(Callback callback, const std::string& placement,
                              Callback onNoADS = nullptr) = 0;
    virtual void InitBannerCallback() = 0;
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // The banner strip is on screen now (screens keep their controls above it).
    virtual bool IsBannerShown() const { return false; }
    virtual void InitAOACallback() = 0;
    virtual void LoadAOA() = 0;
    // Neither argument is read.
    virtual void ShowAOA(Callback callback, bool ignoreCapping) = 0;
    virtual void InitMRECCallback() = 0;
    virtual void LoadMREC() = 0;
    virtual void ShowMREC() = 0;
    virtual void HideMREC() = 0;

    int OpenGameCount() const { return openGameCount; }
    bool IsRemoveAds() const { return isRemoveAds; }
    // Stored under "IsRemoveAds" (read back by nothing); switching it on takes
    // the banner and MREC off the screen.
    void SetIsRemoveAds(bool value);
    bool IsConnectionNetwork() const;
    void OnRewardedOffer(const std::string& placement);
    // Sends "ad_impression" straight to the analytics back end, without a log line.
    void OnAdRevenuePaidEvent(const RevalueInfor& impressionData);

protected:
    // The first frame: counts this launch.
    void Start() override;
    bool IsPortrait() const;

    // 2^min(6, attempt) seconds.
    static float RetryDelay(int attempt);
    // Sends "af_inters_call_show"; true, after "af_inters_passed_capping_time",
    // once interAdsTime seconds have passed since the last close.
    bool PassInterstitialCapping();
    // Every rule of ShowAOA but "an advert is ready".
    bool AppOpenAllowed() const;
    static void SendAttribution(const char* eventName);

    // What each network event does and sends.
    void OnInterstitialLoaded();
    void OnInterstitialLoadFailed(int code);
    void OnInterstitialDisplayed();
    void OnInterstitialDisplayFailed(int code);
    void OnInterstitialClicked();
    void OnInterstitialHidden();
    void OnRewardedLoaded();
    void OnRewardedLoadFailed(int code);
    void OnRewardedDisplayFailed(int code);
    void OnRewardedDisplayed();
    void OnRewardedClicked();
    void OnRewardedHidden();
    void OnRewardReceived();
    void OnBannerLoaded();
    void OnBannerLoadFailed();
    void OnMrecLoaded();
    void OnMrecLoadFailed();
    void OnAOALoaded();
    void OnAOAFailed();  // a load or a display
    void OnAOAHidden();
};

}  // namespace game
