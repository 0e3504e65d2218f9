/*
 * Each shortcut looks up the AdsManager when it is called, so it works whenever the manager
 * appears and does nothing while there is none.
 */
#include "game/app/Home.h"

#include "game/platform/AdsManager.h"

namespace game {

void Home::ShowInter() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial(false);
}

// The callback passed here is empty, so this shortcut itself grants nothing.
void Home::ShowReward() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewarded([] {}, "Home", nullptr);
}

void Home::ShowBanner() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

void Home::HideBanner() {
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
}

}  // namespace game
