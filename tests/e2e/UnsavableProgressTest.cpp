// A data folder whose store can be read but not written: the player's real
// progress shows, with a notice that changes are not being kept.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/GameRun.h"

namespace {

using nlohmann::json;
using testing_support::First;
using testing_support::RunGame;

TEST(UnsavableProgress, RealProgressShowsWithANotice) {
    TempDir dir;
    ASSERT_EQ(RunGame(dir, "wait-until screen HomeUI 30\nquit\n", "--pref NumCoin=77").exitCode, 0);
    // The store's write-ahead log cannot be made, as in a read-only folder.
    std::filesystem::create_directory(dir / "prefs.sqlite-wal");
    auto run = RunGame(dir, "wait-until screen SaveNotice 30\nwait 0.5\nscreenshot notice\ndump Managers/DynamicDataManager\n"
                            "tap-node Canvas/UI/Top/SaveNotice/Banner/CloseBtn\nwait 0.5\nquit\n");
    EXPECT_EQ(run.exitCode, 0);
    auto dump = First(run, [](const json& e) { return e["kind"] == "dump"; });
    ASSERT_TRUE(dump);
    EXPECT_EQ((*dump)["tree"]["components"]["DynamicDataManager"]["numCoin"], 77);
    EXPECT_TRUE(First(run, [](const json& e) { return e["kind"] == "screen_close" && e["screen"] == "SaveNotice"; }));
}

}  // namespace
