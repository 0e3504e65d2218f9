#pragma once
// The five advert formats, by the names scripts, settings and the event
// stream use.
#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class AdFormat { Interstitial, Rewarded, Banner, Mrec, AppOpen };

inline constexpr std::array<AdFormat, 5> kAdFormats = {AdFormat::Interstitial, AdFormat::Rewarded,
                                                       AdFormat::Banner, AdFormat::Mrec, AdFormat::AppOpen};

const char* AdFormatName(AdFormat format);
std::optional<AdFormat> AdFormatFromName(std::string_view name);
// Interstitial, rewarded and app-open adverts cover the screen.
bool IsFullScreen(AdFormat format);

}  // namespace game
