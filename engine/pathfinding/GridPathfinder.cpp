/*
 * Ties a GridGraph and its path requests to a component and fills the grid from physics shapes.
 * Awake builds both and runs the first Scan; later scans compare the current shapes with the
 * stored set and retest only what changed. Enabled components sit in a shared list, which active
 * and ProcessAll read.
 */
#include "engine/pathfinding/GridPathfinder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"

namespace eng {
namespace {
std::vector<GridPathfinder*>& Enabled() {
    static std::vector<GridPathfinder*> enabled;
    return enabled;
}
}  // namespace

void GridPathfinder::Reflect(Reflector& r) {
    r.Field("centre", centre);
    r.Field("width", width);
    r.Field("height", height);
    r.Field("nodeSize", nodeSize);
    r.Field("obstacleLayers", obstacleLayers);
}

void GridPathfinder::Awake() {
    try {
        graph_ = std::make_unique<GridGraph>(GridShape{centre, width, height, nodeSize});
    } catch (const std::invalid_argument& e) {
        Log::Error("GridPathfinder on " + gameObject().name() + ": " + e.what() + "; using a 1 x 1 grid");
        graph_ = std::make_unique<GridGraph>(GridShape{centre, 1, 1, 1});
    }
    requests_ = std::make_unique<PathRequests>(*graph_);
    Scan();
}

void GridPathfinder::OnEnable() { Enabled().push_back(this); }
void GridPathfinder::OnDisable() { std::erase(Enabled(), this); }

GridPathfinder* GridPathfinder::active() { return Enabled().empty() ? nullptr : Enabled().back(); }

void GridPathfinder::ProcessAll() {
    // Works on a copy, since answering requests may enable or disable grids. Each pointer is
    // looked up in the live list before it is used, so one removed meanwhile is skipped.
    std::vector<GridPathfinder*> grids = Enabled();
    for (GridPathfinder* g : grids)
        if (std::find(Enabled().begin(), Enabled().end(), g) != Enabled().end() && g->isActiveAndEnabled())
            g->requests_->Process();
}

uint32_t GridPathfinder::ObstacleMask() {
    uint32_t mask = 0;
    for (const std::string& name : obstacleLayers) {
        int layer = Layers::NameToLayer(name);
        if (layer < 0) {
            Log::Error("GridPathfinder on " + gameObject().name() + ": unknown obstacle layer " + name);
            continue;
        }
        mask |= 1u << layer;
    }
    return mask;
}

void GridPathfinder::Scan() {
    const uint32_t mask = ObstacleMask();
    ShapeSet shapes = mask ? Physics2D::Shapes(mask) : ShapeSet{};
    std::vector<CellRect> areas;
    // A partial scan holds only if the layers are the same and nothing touched the grid since. The
    // first scan is full, because scannedRevision_ starts at 0 and revisions at 1.
    if (mask == scannedMask_ && graph_->Revision() == scannedRevision_) {
        for (const WorldBox& box : shapes.ChangesSince(scanned_)) areas.push_back(graph_->CellsMeeting(box.lo, box.hi));
    } else {
        areas.push_back(graph_->Cells());
    }
    auto reach = [&](int i) {
        const WorldBox box = shapes.Reach(i);
        return graph_->CellsMeeting(box.lo, box.hi);
    };
    auto hit = [&shapes](int i, Vec2 c, Vec2 half) { return shapes.Overlaps(i, c, half * 2); };
    // With no changed areas the grid is not touched, so its revision stays the same.
    for (const CellRect& area : areas) graph_->Scan(area, shapes.Count(), reach, hit);
    // Moved only now, because reach and hit refer to shapes during the scans.
    scanned_ = std::move(shapes);
    scannedMask_ = mask;
    scannedRevision_ = graph_->Revision();
}

void GridPathfinder::SetShape(Vec2 newCentre, int newWidth, int newHeight) {
    try {
        graph_->SetShape(GridShape{newCentre, newWidth, newHeight, nodeSize});
    } catch (const std::invalid_argument& e) {
        Log::Error("GridPathfinder on " + gameObject().name() + ": " + e.what());
        return;
    }
    // The fields follow only after the grid accepts the shape, so a rejected one leaves both as
    // they were.
    centre = newCentre;
    width = newWidth;
    height = newHeight;
    Scan();
}

}  // namespace eng
