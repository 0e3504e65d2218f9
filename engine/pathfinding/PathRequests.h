#pragma once
// Path requests answered on a later frame. Request only queues; the loop calls
// Process once a frame, which answers every request queued before that call.
// A request made from inside a callback waits for the next Process.
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/Path.h"
#include "engine/pathfinding/PathFinder.h"

namespace eng {

class PathRequests {
public:
    using Callback = std::function<void(Path)>;

    // The grid is read when requests are answered, so a rescan between Request
    // and Process is seen. It must outlive this queue.
    explicit PathRequests(const GridGraph& grid) : grid_(grid) {}
    PathRequests(const PathRequests&) = delete;
    PathRequests& operator=(const PathRequests&) = delete;

    Handle Request(Vec3 from, Vec3 to, Callback onDone);
    // The callback of a cancelled request never runs. Stale handles are ignored.
    void Cancel(Handle request);
    // True from Request until its callback starts (or it is cancelled).
    bool IsPending(Handle request) const { return handles_.Alive(request); }
    void Process();

private:
    struct Pending {
        Handle handle;
        Vec3 from, to;
        Callback onDone;
    };

    const GridGraph& grid_;
    PathFinder finder_;
    HandlePool handles_;
    std::vector<Pending> queue_;  // waiting for the next Process
    std::vector<Pending> batch_;  // being answered by the current Process
    bool processing_ = false;
};

}  // namespace eng
