#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "TempDir.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/TextFile.h"
#include "engine/platform/UrlOpener.h"

// The desktop opener is a process of its own.
namespace {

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
