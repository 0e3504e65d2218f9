#pragma once
// The app's page in the store: settings "store.page_url_template" with
// "{package_id}" replaced by the URL-encoded setting "package_id".
#include <string>
#include <string_view>

namespace game {

struct StorePage {
    // Empty (logged) when the template or the package id is not set.
    static std::string Address();
    // Opens it with the system's opener; headless that is an open_url event.
    static bool Open();
    // Percent-encodes everything but letters, digits and - _ . ~
    static std::string UrlEncode(std::string_view text);
};

}  // namespace game
