/*
 * Turns advert formats into their lower-case names and back, and tells which formats are
 * full-screen.
 */
#include "game/platform/AdFormat.h"

namespace game {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Mrec:
            return "mrec";
        case AdFormat::AppOpen:
            return "appopen";
    }
    return "";
}

// Compares with AdFormatName itself, so both directions use one spelling. The match is exact:
// "banner" is found, "Banner" gives nullopt.
std::optional<AdFormat> AdFormatFromName(std::string_view name) {
    for (AdFormat f : kAdFormats)
        if (name == AdFormatName(f)) return f;
    return std::nullopt;
}

bool IsFullScreen(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded || format == AdFormat::AppOpen;
}

}  // namespace game
