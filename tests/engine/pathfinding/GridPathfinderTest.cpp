/*
 * Checks that a GridPathfinder kept alive while colliders come, go and change holds the same
 * walkable flags as one made from scratch on the same scene. Grids are turned into text so that
 * whole scans can be compared as strings and read in a failure message. A second test uses the
 * graph's revision number to tell whether a scan touched the grid at all, and covers changes of
 * grid shape and obstacle layers.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/pathfinding/GridPathfinder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Layers.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// 24 x 10 nodes of half a unit: x from -6 to 6, y from -2.5 to 2.5.
constexpr Vec2 kCentre{0, 0};
constexpr int kWidth = 24, kHeight = 10;

class GridPathfinderTest : public testing_support::EngineTest {
protected:
    static GridPathfinder* MakeGrid() {
        GameObject* g = GameObject::Create("Grid");
        // The object stays inactive while the fields are filled in, so that activation sees the
        // final shape. Fresh reads the flags without calling Scan, so it relies on activation
        // having scanned already.
        g->SetActive(false);
        auto* grid = g->AddComponent<GridPathfinder>();
        grid->centre = kCentre;
        grid->width = kWidth;
        grid->height = kHeight;
        grid->nodeSize = 0.5f;
        g->SetActive(true);
        return grid;
    }

    // The flags a grid scanned afresh finds, row by row, '#' blocked.
    static std::string Fresh() {
        GridPathfinder* fresh = MakeGrid();
        std::string flags = Flags(fresh->graph());
        GameObject::Destroy(&fresh->gameObject());
        // A frame is run after Destroy so that the temporary grid is gone before the next step
        // begins.
        Frames(1);
        return flags;
    }

    static std::string Flags(const GridGraph& g) {
        std::string out;
        // Node y grows upwards, so rows are written from the highest down and the text looks like
        // the room.
        for (int y = g.Height() - 1; y >= 0; --y) {
            for (int x = 0; x < g.Width(); ++x) out += g.IsWalkable(GridCell{x, y}) ? '.' : '#';
            out += '\n';
        }
        return out;
    }
};

enum class Kind { Box, Circle, Capsule };
enum class Op { Place, Move, Turn, Scale, Remove, Hide };

struct Step {
    const char* what;
    Op op;
    std::string piece;
    Vec2 at{};         // Place, Move
    float value = 0;   // Turn: degrees; Scale: factor
    Kind kind = Kind::Box;
    Vec2 size{1, 1};   // a box's or capsule's size, a circle's radius in x
};

// The long-lived grid carries its flags from step to step, so a node wrongly left blocked or free
// by one rescan shows up against the fresh grid. The steps are therefore order-dependent: a piece
// has to be placed before another step names it.
TEST_F(GridPathfinderTest, RescanningWhereShapesChangedGivesTheGridAFullScanGives) {
    GridPathfinder* grid = MakeGrid();
    std::map<std::string, GameObject*> pieces;
    const Step steps[] = {
        {"a box in the middle", Op::Place, "sofa", {0.1f, 0.2f}, 0, Kind::Box, {2, 1}},
        {"a circle overlapping it", Op::Place, "ball", {1.0f, 0.6f}, 0, Kind::Circle, {0.7f, 0}},
        {"a capsule on the left edge", Op::Place, "lamp", {-6.1f, -1.0f}, 0, Kind::Capsule, {0.6f, 2}},
        {"a box past the top right corner", Op::Place, "shelf", {6.2f, 2.6f}, 0, Kind::Box, {1.5f, 1.5f}},
        {"a box wholly outside", Op::Place, "far", {20, 0}, 0, Kind::Box, {1, 1}},
        {"an edge-aligned box", Op::Place, "crate", {-3.0f, -2.0f}, 0, Kind::Box, {1, 1}},
        {"the box moves off the circle", Op::Move, "sofa", {-2.3f, 1.4f}},
        {"the circle moves where the box was", Op::Move, "ball", {0.1f, 0.2f}},
        {"the outside box comes in", Op::Move, "far", {3.3f, -1.9f}},
        {"the box turns", Op::Turn, "sofa", {}, 35},
        {"the circle grows", Op::Scale, "ball", {}, 1.8f},
        {"the capsule goes", Op::Remove, "lamp"},
        {"the corner box is switched off", Op::Hide, "shelf"},
        {"a piece placed exactly on another", Op::Place, "twin", {0.1f, 0.2f}, 0, Kind::Circle, {0.7f, 0}},
        {"one of the twins goes", Op::Remove, "ball"},
        {"the last box leaves the grid", Op::Move, "far", {-30, 0}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // For a new name the map lookup inserts a null pointer, which Place then replaces; the
        // other operations need the pointer stored by an earlier Place.
        GameObject* piece = pieces[s.piece];
        switch (s.op) {
        case Op::Place:
            piece = pieces[s.piece] = GameObject::Create(s.piece);
            piece->SetLayer(Layers::kObstacle);
            piece->transform().SetPosition({s.at.x, s.at.y, 0});
            // The size is set after the collider has been attached, so the scan has to go by the
            // shape as it stands when Scan is called, not as it was when added.
            if (s.kind == Kind::Box) piece->AddComponent<BoxCollider2D>()->size = s.size;
            if (s.kind == Kind::Circle) piece->AddComponent<CircleCollider2D>()->radius = s.size.x;
            if (s.kind == Kind::Capsule) piece->AddComponent<CapsuleCollider2D>()->size = s.size;
            break;
        case Op::Move: piece->transform().SetPosition({s.at.x, s.at.y, 0}); break;
        case Op::Turn: piece->transform().SetEulerAngles({0, 0, s.value}); break;
        case Op::Scale: piece->transform().SetLocalScale({s.value, s.value, 1}); break;
        case Op::Remove:
            GameObject::Destroy(piece);
            // The entry goes together with the object, because the loop over the pieces below
            // would otherwise use a destroyed one.
            pieces.erase(s.piece);
            Frames(1);
            break;
        case Op::Hide: piece->SetActive(false); break;
        }
        grid->Scan();
        const std::string flags = Flags(grid->graph());
        // The flags are copied before Fresh runs, and printed on failure so that the two pictures
        // can be compared.
        EXPECT_EQ(flags, Fresh()) << flags;
        // Each piece still standing over the grid blocks the node under its centre.
        for (const auto& [name, p] : pieces) {
            const Vec3 at = p->transform().position();
            // This check does not rest on the two grids agreeing, which they could also do by
            // being wrong alike. Hidden pieces stay in the map and some centres lie off the grid,
            // such as the shelf at (6.2, 2.6) where the grid ends at (6, 2.5), so both are left
            // out.
            if (p->activeInHierarchy() && grid->graph().Contains(at.xy())) {
                EXPECT_FALSE(grid->graph().IsWalkable(grid->graph().CellAt(at.xy()))) << name;
            }
        }
    }
}

TEST_F(GridPathfinderTest, MovingWhatBlocksNothingLeavesTheGridAlone) {
    GridPathfinder* grid = MakeGrid();
    GameObject* wall = GameObject::Create("Wall");
    wall->SetLayer(Layers::kObstacle);
    wall->AddComponent<BoxCollider2D>()->size = {1, 4};
    GameObject* pet = GameObject::Create("Pet");
    pet->SetLayer(Layers::kInteractiveObject);
    pet->AddComponent<CircleCollider2D>()->radius = 0.4f;
    grid->Scan();
    // An unchanged revision later proves that the scan left the graph alone, which equal flags
    // could not: a full rescan would give equal flags too.
    const uint64_t scanned = grid->graph().Revision();
    const std::string flags = Flags(grid->graph());

    pet->transform().SetPosition({-3, 1, 0});
    grid->Scan();
    EXPECT_EQ(grid->graph().Revision(), scanned) << "a pet walking about is no reason to rescan";

    // The grid reshaped keeps no stale flags: the wall is found again.
    grid->SetShape(kCentre, kWidth, kHeight);
    // Giving a graph a shape clears its obstacles, so equal flags here, with no call to Scan in
    // between, mean that SetShape has found the wall again.
    EXPECT_EQ(Flags(grid->graph()), flags);
    // No collider moves here, so the scan has to notice the new layer list itself; the wall still
    // covers the origin.
    grid->obstacleLayers = {"Floor"};
    grid->Scan();
    EXPECT_TRUE(grid->graph().IsWalkable(grid->graph().CellAt({0, 0}))) << "the wall is on a layer no longer asked for";
}

}  // namespace
