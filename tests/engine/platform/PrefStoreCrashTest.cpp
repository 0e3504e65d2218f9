// A balance the store acknowledged must survive the process being killed at
// any moment: a writer child is killed with SIGKILL mid-stream, again and
// again, and every reopening must show the last acknowledged value or the one
// being written when the kill landed - never an older one, never garbage.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/platform/PrefStore.h"

namespace {

constexpr int kFailedWrite = -1;

// Child: counts the balance up from its stored value, reporting each value the
// store acknowledged. Bounded, in case the parent is gone.
[[noreturn]] void WriteBalances(const std::string& path, int ackPipe) {
    eng::PrefStore store(path);
    int value = store.GetInt("NumCoin");
    for (int i = 0; i < 1'000'000; ++i) {
        ++value;
        int ack = store.SetInt("NumCoin", value) ? value : kFailedWrite;
        // Four bytes: below PIPE_BUF, so a report arrives whole or not at all.
        if (::write(ackPipe, &ack, sizeof ack) != sizeof ack || ack == kFailedWrite) ::_exit(1);
    }
    ::_exit(0);
}

bool ReadAck(int fd, int& ack) {
    ssize_t n;
    do {
        n = ::read(fd, &ack, sizeof ack);
    } while (n < 0 && errno == EINTR);
    return n == sizeof ack;
}

TEST(PrefStoreCrash, AcknowledgedBalanceSurvivesSigkill) {
    TempDir dir;
    const std::string path = dir / "prefs.sqlite";
    const unsigned seed = 20260101;
    std::mt19937 random(seed);
    int stored = 0;

    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const int killAfter = eng::Random::Range(random, 0, 201);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            WriteBalances(path, fds[1]);
        }
        ::close(fds[1]);

        // The kill lands wherever the child is by then: opening, recovering
        // the previous round's log, or inside a write.
        int lastAck = stored;
        int ack = 0;
        for (int seen = 0; seen < killAfter && ReadAck(fds[0], ack); ++seen) lastAck = ack;
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        while (ReadAck(fds[0], ack)) lastAck = ack;  // reports still in the pipe
        ::close(fds[0]);
        ASSERT_NE(lastAck, kFailedWrite) << "the child's store refused a write";

        eng::LogCapture log;
        eng::PrefStore store(path);
        EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
        stored = store.GetInt("NumCoin");
        ASSERT_TRUE(stored == lastAck || stored == lastAck + 1)
            << "stored " << stored << ", last acknowledged " << lastAck;
    }
}

}  // namespace
