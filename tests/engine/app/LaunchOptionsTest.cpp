/*
 * Checks the command-line parser without starting the game: a good line must fill its fields, and
 * a bad one must give no options but a message that names the flag.
 */
#include <gtest/gtest.h>

#include "engine/app/LaunchOptions.h"

using eng::LaunchOptions;

TEST(LaunchOptions, ParsesTheFullCommandLine) {
    std::string error;
    auto o = LaunchOptions::Parse({"--headless", "--seconds", "2.5", "--seed", "42", "--clock", "2026-03-04T21:15:42",
                                   "--events", "-", "--offline", "--pref", "NumCoin=30", "--pref", "NumHeart=-1",
                                   "--set", "remote_config.url=http://127.0.0.1:8123/c.json", "--data-dir", "/tmp/d",
                                   "--script", "-", "--screenshot-dir", "shots"},
                                  &error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_DOUBLE_EQ(o->seconds, 2.5);
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->clock, "2026-03-04T21:15:42");
    EXPECT_EQ(o->events, "-");
    EXPECT_EQ(o->online, false);
    // Repeated flags add to the list in the order given, so NumHeart comes second.
    ASSERT_EQ(o->prefs.size(), 2u);
    EXPECT_EQ(o->prefs[1], (std::pair<std::string, int>{"NumHeart", -1}));
    ASSERT_EQ(o->settings.size(), 1u);
    EXPECT_EQ(o->settings[0].second, "http://127.0.0.1:8123/c.json") << "only the first '=' splits";
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->script, "-");
    EXPECT_FALSE(o->help);
    // Asking for help is no error: the parse succeeds and sets the flag.
    EXPECT_TRUE(LaunchOptions::Parse({"--headless", "--help"}, &error)->help);
}

TEST(LaunchOptions, RejectsBadArgumentsWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* fragment;
    };
    // A value that is absent or empty is reported as needed, and one that is malformed as wanted:
    // month 13, a fraction for a whole number, a setting without a key.
    const Case cases[] = {
        {{"--bogus"}, "unknown argument --bogus"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "abc"}, "--seconds wants"},
        {{"--seconds", "-1"}, "--seconds wants"},
        {{"--seed", "x1"}, "--seed wants"},
        {{"--clock", "2026-13-01T00:00:00"}, "--clock wants"},
        {{"--pref", "NumCoin"}, "--pref wants"},
        {{"--pref", "NumCoin=1.5"}, "--pref wants"},
        {{"--set", "=x"}, "--set wants"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--script", ""}, "--script needs a value"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a message left by an earlier one cannot match.
        std::string error;
        EXPECT_FALSE(LaunchOptions::Parse(c.args, &error)) << c.args[0];
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}
