// The game's own script commands, through the executable.
#include <gtest/gtest.h>

#include "support/GameRun.h"

namespace {

using testing_support::First;
using testing_support::RunGame;
using nlohmann::json;

TEST(ScriptCommands, SetPrefGoesThroughTheBalanceSettersAndTheStore) {
    TempDir dir;
    // The wait comes first because set-pref is an error until the progress has loaded, as the next
    // test shows.
    auto run = RunGame(dir, "wait 6\nset-pref NumCoin 42\nset-pref firstswipescreen 1\nset-pref NumHeart -5\nquit\n");
    // The refused -5 does not fail the script: the exit code is still zero.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(First(run, [](const json& e) { return e["kind"] == "balance" && e["coins"] == 42; }));
    EXPECT_TRUE(First(run, [](const json& e) {
        return e["kind"] == "pref" && e["key"] == "firstswipescreen" && e["value"] == 1;
    }));
    EXPECT_FALSE(First(run, [](const json& e) { return e["kind"] == "balance" && e["hearts"] == -5; }))
        << "a negative balance is refused";
}

TEST(ScriptCommands, SetPrefBeforeTheProgressLoadsIsAnError) {
    TempDir dir;
    // The script has no quit; the failing first command alone has to end the run with code 1.
    // Script lines count from 1 in the events.
    auto run = RunGame(dir, "set-pref NumCoin 1\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(First(run, [](const json& e) { return e["kind"] == "error" && e["line"] == 1; }));
}

}  // namespace
