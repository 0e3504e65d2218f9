#include "game/platform/FirebaseRemoteData.h"

namespace game {

void FirebaseRemoteData::ResetToBuiltIn() {
    interAdsTime = kInterAdsTime;
    useOpenAds = kUseOpenAds;
    openAdsTime = kOpenAdsTime;
    rateOff = kRateOff;
    levelShowRate = kLevelShowRate;
    pushInterClick = kPushInterClick;
    bannerOnOff = kBannerOnOff;
}

}  // namespace game
