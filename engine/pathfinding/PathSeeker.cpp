/*
 * Holds one handle into a shared PathRequests queue; StartPath cancels the old request before
 * queuing another.
 */
#include "engine/pathfinding/PathSeeker.h"

#include <utility>

namespace eng {

void PathSeeker::StartPath(Vec3 from, Vec3 to, PathRequests::Callback onDone) {
    Cancel();
    current_ = requests_.Request(from, to, std::move(onDone));
}

void PathSeeker::Cancel() {
    requests_.Cancel(current_);
    current_ = {};
}

}  // namespace eng
