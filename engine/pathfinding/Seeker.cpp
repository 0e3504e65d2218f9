/*
 * Forwards a walker's path requests to the grid active when StartPath runs. That grid is
 * remembered, so Cancel and IsDone keep asking the queue that issued the handle.
 */
#include "engine/pathfinding/Seeker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/pathfinding/GridPathfinder.h"

namespace eng {

void Seeker::Reflect(Reflector& r) { r.State("waiting", !IsDone()); }

// Hands out the raw pointer only while its handle is alive; IsDone takes a dead grid as done.
GridPathfinder* Seeker::Grid() const { return IsAlive(grid_) ? gridPtr_ : nullptr; }

bool Seeker::StartPath(Vec3 from, Vec3 to, PathRequests::Callback onDone) {
    Cancel();
    GridPathfinder* grid = GridPathfinder::active();
    if (!grid) {
        Log::Error("Seeker on " + gameObject().name() + ": no walkable grid in the scene");
        return false;
    }
    gridPtr_ = grid;
    grid_ = grid->handle();
    // Captured beside `this`, because the callback must ask IsAlive before it touches any member.
    Handle self = handle();
    // The walker may be on its way out (destroy waits for the frame's end).
    request_ = grid->requests().Request(from, to, [this, self, cb = std::move(onDone)](Path p) {
        if (IsAlive(self) && isActiveAndEnabled()) cb(std::move(p));
    });
    return true;
}

void Seeker::Cancel() {
    if (GridPathfinder* g = Grid()) g->requests().Cancel(request_);
    request_ = {};
}

bool Seeker::IsDone() const {
    GridPathfinder* g = Grid();
    return !g || !g->requests().IsPending(request_);
}

void Seeker::OnDisable() { Cancel(); }
void Seeker::OnDestroy() { Cancel(); }

}  // namespace eng
