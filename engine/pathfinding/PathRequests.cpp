#include "engine/pathfinding/PathRequests.h"

#include <utility>

namespace eng {

Handle PathRequests::Request(Vec3 from, Vec3 to, Callback onDone) {
    const Handle handle = handles_.Allocate();
    queue_.push_back({handle, from, to, std::move(onDone)});
    return handle;
}

void PathRequests::Cancel(Handle request) {
    if (!handles_.Alive(request)) return;
    handles_.Release(request);
    // Drop it now so its callback (and what it holds) goes at once; one in the
    // running batch is skipped by its dead handle instead.
    std::erase_if(queue_, [request](const Pending& p) { return p.handle == request; });
}

void PathRequests::Process() {
    if (processing_) return;  // a callback called Process: the outer call carries on
    processing_ = true;
    batch_.swap(queue_);
    for (Pending& pending : batch_) {
        if (!handles_.Alive(pending.handle)) continue;  // cancelled by an earlier callback
        Path path = finder_.FindPath(grid_, pending.from, pending.to);
        handles_.Release(pending.handle);
        Callback onDone = std::move(pending.onDone);
        if (onDone) onDone(std::move(path));
    }
    batch_.clear();
    processing_ = false;
}

}  // namespace eng
