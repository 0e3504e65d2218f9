#pragma once
// Advertising on our simulated mediation network (SimulatedAdNetwork): the
// network's start-up, and the loads, shows and event callbacks of each
// format, revenue reports included. The SDK key and the five ad unit ids are
// settings (ads.sdk_key, ads.interstitial_id, ads.rewarded_id, ads.banner_id,
// ads.app_open_id, ads.mrec_id), read when the component wakes; an empty
// MREC id switches the MREC off. None of them is ever logged or dumped.
//
// Going to the background counts a pause and starts the app-open clock;
// coming back asks for an app-open advert.
#include <array>
#include <string>

#include "game/platform/AdsManager.h"

namespace game {

struct AdInfo;
class SimulatedAdNetwork;

class MAX_Manager : public AdsManager {
public:
    static constexpr const char* kTypeName = "MAX_Manager";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    // Named as the mediation platform in revenue reports.
    static constexpr const char* kMediationPlatform = "simulated_mediation";
    static constexpr const char* kCurrency = "USD";

    std::string maxSdkKey;
    std::string bannerID;
    std::string interID;
    std::string rewardedID;
    std::string aoaID;
    std::string mrecID;

    void Init() override;
    void InitInterstitialCallback() override;
    void LoadInterstitial() override;
    void ShowInterstitial(bool ignoreCapping) override;
    void InitRewardedCallback() override;
    void LoadRewarded() override;
    void ShowRewarded(Callback callback, const std::string& placement, Callback onNoADS = nullptr) override;
    void InitBannerCallback() override;
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsBannerShown() const override;
    void InitAOACallback() override;
    void LoadAOA() override;
    void ShowAOA(Callback callback, bool ignoreCapping) override;
    void InitMRECCallback() override;
    void LoadMREC() override;
    void ShowMREC() override;
    void HideMREC() override;

    void OnApplicationPause(bool paused);

protected:
    void Awake() override;

private:
    // The network's callbacks are registered once for the component's life
    // (and dropped with it), however often Init and the set-ups run.
    enum Registration {
        kSdkInitialized,
        kInterstitial,
        kRewarded,
        kBanner,
        kAppOpen,
        kMrec,
        kRegistrationCount
    };
    bool FirstRegistration(Registration which);
    void RevenuePaid(const AdInfo& info);
    static SimulatedAdNetwork& Network();

    std::array<unsigned, kRegistrationCount> registeredWith_{};  // the network generation, 0 = none
};

}  // namespace game
