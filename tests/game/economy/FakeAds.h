#pragma once
// An advertising component for tests: counts interstitial requests, holds
// the reward of a rewarded advert until the test grants it (as the network's
// reward event would), and can have no rewarded advert ready.
#include <string>

#include "game/platform/AdsManager.h"

namespace econ_test {

class FakeAds : public game::AdsManager {
public:
    static constexpr const char* kTypeName = "FakeAds";
    const char* TypeName() const override { return kTypeName; }

    bool rewardedReady = true;
    bool bannerShown = false;
    int interstitials = 0;
    int rewardedShown = 0;
    int noAdsCalls = 0;

    // The network reports the reward of the advert on screen.
    void GrantReward() {
        if (callbackReward) callbackReward();
    }

    void InitInterstitialCallback() override {}
    void LoadInterstitial() override {}
    void ShowInterstitial(bool) override { ++interstitials; }
    void InitRewardedCallback() override {}
    void LoadRewarded() override {}
    void ShowRewarded(Callback callback, const std::string& where, Callback onNoADS) override {
        if (!rewardedReady) {
            ++noAdsCalls;
            if (onNoADS) onNoADS();
            return;
        }
        ++rewardedShown;
        callbackReward = std::move(callback);
        placement = where;
    }
    void InitBannerCallback() override {}
    void LoadBanner() override {}
    void ShowBanner() override { bannerShown = true; }
    void HideBanner() override { bannerShown = false; }
    bool IsBannerShown() const override { return bannerShown; }
    void InitAOACallback() override {}
    void LoadAOA() override {}
    void ShowAOA(Callback, bool) override {}
    void InitMRECCallback() override {}
    void LoadMREC() override {}
    void ShowMREC() override {}
    void HideMREC() override {}

protected:
    // No launch counting in tests.
    void Start() override {}
};

}  // namespace econ_test
