/*
 * Checks an address and then hands it to a sink, a new browser tab or an external command. Open is
 * the way in: it rejects what IsWebAddress refuses before looking at the mode, so headless runs
 * turn down the same addresses as real ones. Spawn, chosen at build time, is reached only when no
 * headless sink was set.
 */
#include "engine/platform/UrlOpener.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <cctype>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/DetachedProcess.h"

namespace eng {
namespace {

// Only the text is lowercased, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

void UrlOpener::SetHeadlessSink(Sink sink) {
    headless_ = true;
    sink_ = std::move(sink);
}

bool UrlOpener::IsWebAddress(std::string_view url) {
    size_t schemeLength = StartsWithNoCase(url, "https://") ? 8 : StartsWithNoCase(url, "http://") ? 7 : 0;
    if (schemeLength == 0) return false;
    std::string_view rest = url.substr(schemeLength);
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
    // Bytes from 0x80 up pass, so UTF-8 text in an address is accepted.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Error("Refusing to open \"" + url + "\": not an http(s) address");
        return false;
    }
    if (headless_) {
        // An empty std::function throws when called, hence the test; the address still counts as
        // opened.
        if (sink_) sink_(url);
        return true;
    }
    return Spawn(url);
}

#ifdef __EMSCRIPTEN__
// In the browser the page stays: the address opens in a new tab.
bool UrlOpener::Spawn(const std::string& url) {
    bool opened = EM_ASM_INT(
        {
            if (typeof window == 'undefined') return 0;  // node: no browser
            var tab = window.open(UTF8ToString($0), '_blank');
            if (tab) tab.opener = null;  // the store page gets no hold on the game
            return tab ? 1 : 0;
        },
        url.c_str());
    if (!opened) Log::Error("Cannot open " + url + ": no new tab (blocked, or no browser)");
    return opened;
}
#else
bool UrlOpener::Spawn(const std::string& url) {
    if (command_.empty()) {
        Log::Error("Cannot open " + url + ": no opener command");
        return false;
    }
    // Works on a copy, so the stored command does not grow by one address per call and its front
    // is still there for the error message.
    std::vector<std::string> args = command_;
    args.push_back(url);
    if (int error = DetachedProcess::Start(command_.front(), std::move(args), true)) {
        Log::Error("Cannot open " + url + ": " + command_.front() + " did not start (" + std::strerror(error) + ")");
        return false;
    }
    return true;
}
#endif

}  // namespace eng
