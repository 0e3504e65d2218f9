#pragma once
// How the simulated network answers for one format: "ads.network.<format>.*"
// in the settings, overridable with --set and, while running, with the
// script command `ads FORMAT fill|fail CODE|latency S`.
#include "game/platform/AdFormat.h"

namespace eng {
class Settings;
}

namespace game {

struct AdFormatSettings {
    // Share of loads that get an advert, 0 to 1; the fills are spread evenly.
    float fillRate = 1;
    // From a load request to its answer, in real seconds of game frames.
    float latencySeconds = 1;
    // What a load without an advert reports.
    int errorCode = 204;
    // How long a full-screen advert runs; a rewarded one pays at its end.
    float runSeconds = 5;
    // Simulated revenue of one impression, in USD.
    double revenue = 0;

    bool operator==(const AdFormatSettings&) const = default;

    // Kind to desktop players: no interstitial or app-open advertiser, and a
    // rewarded placeholder of five seconds so offers still pay.
    static AdFormatSettings DesktopDefault(AdFormat format);
    // The desktop default with what the settings give; bad values are logged
    // and left at the default.
    static AdFormatSettings FromSettings(AdFormat format, const eng::Settings& settings);
};

}  // namespace game
