#pragma once
// The walkable grid of a room as a component: its shape, which layers block
// it, the path finder and its request queue. Requests are answered at the
// start of the next frame, so a path never arrives in the call that asked.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/PathRequests.h"
#include "engine/physics/ShapeSet.h"

namespace eng {

class GridPathfinder : public Behaviour {
public:
    static constexpr const char* kTypeName = "GridPathfinder";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override;

    Vec2 centre{0, -4};
    int width = 120;
    int height = 8;
    float nodeSize = 0.5f;
    // Layers whose colliders block cells.
    std::vector<std::string> obstacleLayers{"Obstacle"};

    // Marks the cells blocked by colliders on the obstacle layers. Only the
    // cells under shapes that came, went or moved since the last scan are
    // tested again, unless the grid itself changed since.
    void Scan();
    // Moves or resizes the grid (the room widens), then scans.
    void SetShape(Vec2 newCentre, int newWidth, int newHeight);
    const GridGraph& graph() const { return *graph_; }
    PathRequests& requests() { return *requests_; }

    // The grid the room uses: the most recently enabled one.
    static GridPathfinder* active();
    // Loop hook: answers every waiting request of every grid.
    static void ProcessAll();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    uint32_t ObstacleMask();

    std::unique_ptr<GridGraph> graph_;
    std::unique_ptr<PathRequests> requests_;
    // What the last scan saw, and the grid as it left it.
    ShapeSet scanned_;
    uint32_t scannedMask_ = 0;
    uint64_t scannedRevision_ = 0;
};

}  // namespace eng
