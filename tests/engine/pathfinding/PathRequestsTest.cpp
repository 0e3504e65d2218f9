/*
 * Drives a queue of path searches over a small grid drawn as text. Request takes the two ends and
 * a callback and returns a handle, Process delivers the answers, and the handle serves to cancel
 * or to ask whether an answer is still due. The tests read the fixture's list of calls to see both
 * who was answered and in what order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "GridFixtures.h"
#include "engine/pathfinding/PathRequests.h"

namespace {

using eng::GridGraph;
using eng::Path;
using eng::PathRequests;
using pathtest::At;

class PathRequestsTest : public testing::Test {
protected:
    GridGraph grid = pathtest::TextGrid({
        "......",
        "..#...",
        "..#...",
    });
    // Must stay below grid: members are built in order, and this one is built from it. It sees
    // later edits of the grid, so it needs the grid alive.
    PathRequests requests{grid};
    std::vector<int> calls;  // which requests called back, in order
    // A callback that records `id`.
    PathRequests::Callback Record(int id) {
        return [this, id](Path) { calls.push_back(id); };
    }
};

TEST_F(PathRequestsTest, AnswersOnTheNextProcessNeverDuringRequest) {
    std::optional<Path> answer;
    const eng::Handle h = requests.Request(At(0, 0), At(5, 0), [&](Path p) { answer = std::move(p); });
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(requests.IsPending(h));

    requests.Process();
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->error) << answer->errorMessage;
    EXPECT_EQ(grid.CellAt(answer->points.back().xy()), (eng::GridCell{5, 0}));
    EXPECT_FALSE(requests.IsPending(h));

    requests.Process();  // nothing left: no second answer
    EXPECT_EQ(answer->points.front(), At(0, 0));
}

TEST_F(PathRequestsTest, ErrorsArriveThroughTheCallbackToo) {
    std::optional<Path> answer;
    requests.Request({-3, 0, 0}, At(5, 0), [&](Path p) { answer = std::move(p); });
    requests.Process();
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->error);
    EXPECT_EQ(answer->errorMessage, "start is outside the grid");
}

TEST_F(PathRequestsTest, GridChangesBeforeProcessAreSeen) {
    std::optional<Path> answer;
    requests.Request(At(0, 0), At(5, 0), [&](Path p) { answer = std::move(p); });
    // Column 3 is closed on all three rows, so no way is left from x 0 to x 5. The path was open
    // when it was asked for, so an error here shows that the search reads the grid during Process.
    for (int y = 0; y < 3; ++y) grid.SetWalkable({3, y}, false);  // the room is cut in two
    requests.Process();
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->error);
}

TEST_F(PathRequestsTest, CancelledRequestsNeverCallBack) {
    const eng::Handle a = requests.Request(At(0, 0), At(5, 0), Record(1));
    requests.Request(At(0, 0), At(4, 2), Record(2));
    const eng::Handle c = requests.Request(At(0, 0), At(3, 1), Record(3));
    requests.Cancel(a);
    EXPECT_FALSE(requests.IsPending(a));
    requests.Process();
    EXPECT_EQ(calls, (std::vector<int>{2, 3}));

    requests.Cancel(c);  // already answered: a stale handle does nothing
    // A default handle names no request, so requests still waiting would be untouched.
    requests.Cancel({});
    const eng::Handle d = requests.Request(At(0, 0), At(5, 0), Record(4));
    requests.Cancel(a);  // a's slot may be d's now; its old generation must not cancel d
    EXPECT_TRUE(requests.IsPending(d));
    requests.Process();
    EXPECT_EQ(calls, (std::vector<int>{2, 3, 4}));
}

TEST_F(PathRequestsTest, CallbacksMayCancelOrRequestButNewRequestsWaitAFrame) {
    eng::Handle second;
    // The callback holds second by reference: it is still unset here, but gets its value before
    // Process runs the callback.
    requests.Request(At(0, 0), At(5, 0), [&](Path) {
        calls.push_back(1);
        requests.Cancel(second);                          // queued in the same batch
        requests.Request(At(5, 0), At(0, 0), Record(3));  // made during Process
        requests.Process();                               // nested: ignored
    });
    second = requests.Request(At(0, 0), At(4, 2), Record(2));
    requests.Process();
    // Request 2 was cancelled from inside its own batch, and request 3 waits for the next Process
    // even though a nested call was made after it.
    EXPECT_EQ(calls, (std::vector<int>{1}));
    requests.Process();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

}  // namespace
