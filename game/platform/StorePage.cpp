/*
 * Builds the address of the app's store page from two settings and hands it to the system's URL
 * opener. Open asks Address for the text; an empty result means the settings are unusable, and the
 * opener is then not called.
 */
#include "game/platform/StorePage.h"

#include <cctype>
#include <cstdio>

#include "engine/app/AppServices.h"
#include "engine/core/Log.h"

namespace game {

std::string StorePage::UrlEncode(std::string_view text) {
    std::string out;
    // The unsigned type matters: as a negative char, a UTF-8 byte would be undefined for isalnum
    // and print more than two hex digits. A space becomes %20.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string StorePage::Address() {
    constexpr std::string_view kSlot = "{package_id}";
    const eng::Settings& settings = eng::AppServices::settings();
    std::string address = settings.GetString("store.page_url_template");
    const std::string package = settings.GetString("package_id");
    const size_t slot = address.find(kSlot);
    if (address.empty() || package.empty() || slot == std::string::npos) {
        eng::Log::Error("The store page needs the settings store.page_url_template (with {package_id}) and package_id");
        return {};
    }
    return address.replace(slot, kSlot.size(), UrlEncode(package));
}

bool StorePage::Open() {
    const std::string address = Address();
    return !address.empty() && eng::AppServices::urlOpener().Open(address);
}

}  // namespace game
