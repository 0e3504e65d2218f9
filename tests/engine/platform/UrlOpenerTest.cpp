#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/platform/TextFile.h"
#include "engine/platform/UrlOpener.h"

namespace {

TEST(UrlOpener, OnlyWebAddressesAreAccepted) {
    struct Case {
        const char* url;
        bool accepted;
    };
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
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_EQ(seen, std::vector<std::string>{"https://example.org/page"});
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 1);
}

TEST(UrlOpener, AddressReachesTheOpenerAsOneArgumentWithoutAShell) {
    TempDir dir;
    const std::string out = dir / "opened";
    eng::UrlOpener opener;
    // The test's own opener records its last argument (the address), then
    // moves the record into place so that a half-written one is never read.
    opener.SetOpenerCommand(
        {"/bin/sh", "-c", "printf '%s' \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0\"", out});
    const std::string url = "https://example.org/?q=$(touch${IFS}" + dir.path() + "/pwned);x=`id`&y='z'";
    ASSERT_TRUE(opener.Open(url));
    // The opener runs on its own; give it a generous while to finish.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!eng::TextFile::Exists(out) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(eng::TextFile::ReadAll(out), url);
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
}

TEST(UrlOpener, MissingOpenerIsReported) {
    eng::UrlOpener opener;
    opener.SetOpenerCommand({"/nonexistent/opener"});
    eng::LogCapture log;
    EXPECT_FALSE(opener.Open("https://example.org"));
    EXPECT_TRUE(log.Contains("/nonexistent/opener"));
}

}  // namespace
