/*
 * Drives eng::Reachability with a hand-set clock and interface state, so that caching and forced
 * answers can be tested without waiting or touching a network. A fake supplies the two callbacks
 * and counts how often the interface one runs. The tests change the fake's fields between calls to
 * IsOnline, then compare both the answer and the scan count.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/platform/Reachability.h"

namespace {

struct FakeNetwork {
    double now = 100.0;
    bool up = true;
    int scans = 0;

    // Both callbacks capture the fake's address, so it must stay in place and outlive the returned
    // object; the tests declare it first, and so it is destroyed last.
    eng::Reachability Make() {
        return eng::Reachability([this] { return now; },
                                 [this] {
                                     ++scans;
                                     return up;
                                 });
    }
};

TEST(Reachability, InterfacesAreScannedAtMostOncePerSecond) {
    FakeNetwork net;
    eng::Reachability reach = net.Make();
    EXPECT_TRUE(reach.IsOnline());
    net.up = false;
    net.now += 0.5;
    EXPECT_TRUE(reach.IsOnline());  // cached
    net.now += 0.25;
    EXPECT_TRUE(reach.IsOnline());
    EXPECT_EQ(net.scans, 1);
    net.now += 0.25;
    EXPECT_FALSE(reach.IsOnline());  // a second after the first scan
    EXPECT_EQ(net.scans, 2);
    // Steps of 1/64 are exact in binary, so the clock runs from 101 to exactly 102 and the third
    // scan falls on the last step.
    for (int frame = 0; frame < 64; ++frame) {
        net.now += 1.0 / 64.0;
        reach.IsOnline();
    }
    EXPECT_EQ(net.scans, 3);
}

TEST(Reachability, ForcedAnswerWinsUntilCleared) {
    FakeNetwork net;
    net.up = false;
    eng::Reachability reach = net.Make();
    reach.SetForced(true);
    EXPECT_TRUE(reach.IsOnline());
    EXPECT_EQ(net.scans, 0);
    reach.SetForced(false);
    net.up = true;
    EXPECT_FALSE(reach.IsOnline());
    reach.SetForced(std::nullopt);
    EXPECT_TRUE(reach.IsOnline());  // follows the interfaces at once
}

TEST(Reachability, ModesFromSettings) {
    FakeNetwork net;
    eng::Reachability reach = net.Make();
    // Each mode against interfaces that say the opposite.
    net.up = true;
    ASSERT_TRUE(reach.SetForcedMode("offline"));
    EXPECT_FALSE(reach.IsOnline());
    net.up = false;
    ASSERT_TRUE(reach.SetForcedMode("online"));
    EXPECT_TRUE(reach.IsOnline());
    eng::LogCapture log;
    EXPECT_FALSE(reach.SetForcedMode("sometimes"));
    EXPECT_TRUE(log.Contains("sometimes"));
    EXPECT_TRUE(reach.IsOnline()) << "a bad mode keeps the one before";
    ASSERT_TRUE(reach.SetForcedMode("auto"));
    EXPECT_FALSE(reach.IsOnline()) << "auto follows the interfaces again";
    // Forced answers skip the interfaces, so the one scan comes from the call after "auto".
    EXPECT_EQ(net.scans, 1);
}

}  // namespace
