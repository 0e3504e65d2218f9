#pragma once
// One walker's path requests: at most one outstanding, a new one replaces it,
// and none calls back after the seeker is gone. A walker component wraps this.
#include "engine/core/Handle.h"
#include "engine/pathfinding/PathRequests.h"

namespace eng {

class PathSeeker {
public:
    // `requests` must outlive the seeker.
    explicit PathSeeker(PathRequests& requests) : requests_(requests) {}
    ~PathSeeker() { Cancel(); }
    PathSeeker(const PathSeeker&) = delete;
    PathSeeker& operator=(const PathSeeker&) = delete;

    // Cancels the request still waiting, if any, and asks for a new path.
    void StartPath(Vec3 from, Vec3 to, PathRequests::Callback onDone);
    void Cancel();
    // True when no request is waiting (none made, answered or cancelled).
    bool IsDone() const { return !requests_.IsPending(current_); }

private:
    PathRequests& requests_;
    Handle current_;
};

}  // namespace eng
