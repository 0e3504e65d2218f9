#pragma once
// The remotely configurable advertising limits and switches: one set of
// values for the whole run, read by the advertising layer when it decides.
// Until a fetch has been activated the built-in values apply. Main loop only.

namespace game {

class FirebaseRemoteData {
public:
    static void SetInterAdsTime(int seconds) { interAdsTime = seconds; }
    static void SetUseOpenAds(bool on) { useOpenAds = on; }
    static void SetOpenAdsTime(int seconds) { openAdsTime = seconds; }
    static void SetRateOff(bool off) { rateOff = off; }
    static void SetLevelShowRate(int rate) { levelShowRate = rate; }
    static void SetPushInterClick(bool on) { pushInterClick = on; }
    static void SetBannerOnOff(bool on) { bannerOnOff = on; }

    static int INTER_ADS_TIME() { return interAdsTime; }
    static bool USE_OPEN_ADS() { return useOpenAds; }
    static int OPEN_ADS_TIME() { return openAdsTime; }
    static bool RATE_OFF() { return rateOff; }
    static int LEVEL_SHOW_RATE() { return levelShowRate; }
    static bool INTER_AD_PUSH_CLICK_ON_OFF() { return pushInterClick; }
    static bool BANNER_ON_OFF() { return bannerOnOff; }

    // Back to the values before any fetch (a fresh run; tests).
    static void ResetToBuiltIn();

private:
    static constexpr int kInterAdsTime = 30;
    static constexpr bool kUseOpenAds = false;
    static constexpr int kOpenAdsTime = 30;
    static constexpr bool kRateOff = false;
    static constexpr int kLevelShowRate = 1;
    static constexpr bool kPushInterClick = false;
    static constexpr bool kBannerOnOff = false;

    static inline int interAdsTime = kInterAdsTime;
    static inline bool useOpenAds = kUseOpenAds;
    static inline int openAdsTime = kOpenAdsTime;
    static inline bool rateOff = kRateOff;
    static inline int levelShowRate = kLevelShowRate;
    static inline bool pushInterClick = kPushInterClick;
    static inline bool bannerOnOff = kBannerOnOff;
};

}  // namespace game
