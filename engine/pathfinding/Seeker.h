#pragma once
// A walker's path requests on the active grid: one at a time (a new request
// replaces the waiting one), and none answers after the walker is disabled
// or gone, or after the grid itself went away.
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/pathfinding/PathRequests.h"

namespace eng {

class Seeker : public Behaviour {
public:
    static constexpr const char* kTypeName = "Seeker";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override;

    // False (logged) when there is no grid to ask.
    bool StartPath(Vec3 from, Vec3 to, PathRequests::Callback onDone);
    void Cancel();
    bool IsDone() const;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    class GridPathfinder* Grid() const;
    Handle grid_;
    class GridPathfinder* gridPtr_ = nullptr;
    Handle request_;
};

}  // namespace eng
