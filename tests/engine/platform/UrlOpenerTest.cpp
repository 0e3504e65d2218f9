/*
 * Covers the parts of eng::UrlOpener that need no other process: the check of an address, and
 * headless mode, where Open hands the address to a callback instead of starting the opener
 * command.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/UrlOpener.h"

namespace {

TEST(UrlOpener, OnlyWebAddressesAreAccepted) {
    struct Case {
        const char* url;
        bool accepted;
    };
    // The scheme may be in capitals, but it must be http or https, stand at the very start and be
    // followed by a host; spaces and line breaks are refused.
    const Case cases[] = {
        {"https://play.example/store/apps/details?id=com.pawhaven.game", true},
        {"HTTP://example.org", true},
        {"http://127.0.0.1:8123/a?b=c#d", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.org", false},
        {"https://example.org/\nsecond", false},
        {"-https://example.org", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::UrlOpener::IsWebAddress(c.url), c.accepted) << c.url;
}

TEST(UrlOpener, HeadlessReportsInsteadOfOpening) {
    std::vector<std::string> seen;
    eng::UrlOpener opener;
    opener.SetOpenerCommand({"/nonexistent/opener"});  // would fail loudly if used
    opener.SetHeadlessSink([&](const std::string& url) { seen.push_back(url); });
    eng::LogCapture log;
    EXPECT_TRUE(opener.Open("https://example.org/page"));
    // The address check still applies in headless mode: this one never reaches the sink and
    // accounts for the single error counted below.
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_EQ(seen, std::vector<std::string>{"https://example.org/page"});
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 1);
}

}  // namespace
