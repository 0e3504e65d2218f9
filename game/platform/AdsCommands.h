#pragma once
// Script commands of advertising:
//   ads FORMAT fill [RATE]   loads of FORMAT get an advert (RATE 0..1, default 1)
//   ads FORMAT fail CODE     loads of FORMAT fail with the error code CODE
//   ads FORMAT latency S     loads of FORMAT answer after S seconds
//   app background|foreground   the app leaves for the background or comes back
// FORMAT: interstitial, rewarded, banner, mrec, appopen. A change applies to
// the next load.
namespace game {

class AdsCommands {
public:
    static void Register();
};

}  // namespace game
