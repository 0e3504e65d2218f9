/*
 * Compares two ways of testing a box probe against a box collider, which must agree to within a
 * few thousandths of a unit. The same probes run against one piece at no turn and at a full turn,
 * with a new ShapeSet taken after each turn. For every overlap the shape's Reach must also touch
 * the probe's box.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class ShapeSetTest : public testing_support::EngineTest {};

// A box square to the axes takes a shortcut; turned a whole turn it takes the
// general distance query. Both must tell the same probes apart, the skins
// around both shapes (0.01 each) included.
TEST_F(ShapeSetTest, ABoxSquareToTheAxesOverlapsWhatTheGeneralTestFinds) {
    GameObject* piece = GameObject::Create("Piece");
    piece->SetLayer(Layers::kObstacle);
    piece->transform().SetPosition({1, 2, 0});
    piece->AddComponent<BoxCollider2D>()->size = {2, 1};  // x 0..2, y 1.5..2.5
    struct Case {
        const char* what;
        Vec2 centre;
        bool overlaps;
    };
    // The probe's half size is 0.25 and the two skins add up to 0.02. At x -0.265 the gap to the
    // edge at 0 is 0.015 and counts as an overlap; at -0.275 it is 0.025 and does not. Off the
    // corner, 2.26 leaves 0.01 on each axis, about 0.014 on the diagonal, while 2.268 leaves
    // 0.018, about 0.025.
    const Case cases[] = {
        {"inside", {1, 2}, true},
        {"across the left edge", {0, 2}, true},
        {"left, within the skins", {-0.265f, 2}, true},
        {"left, past the skins", {-0.275f, 2}, false},
        {"above, within the skins", {1, 2.765f}, true},
        {"above, past the skins", {1, 2.775f}, false},
        {"off a corner, within the skins on the diagonal", {2.26f, 2.76f}, true},
        {"off a corner, within the skins on each axis but not the diagonal", {2.268f, 2.768f}, false},
        {"far away", {10, -4}, false},
    };
    for (float turn : {0.0f, 360.0f}) {
        piece->transform().SetEulerAngles({0, 0, turn});
        const ShapeSet shapes = Physics2D::Shapes(1u << Layers::kObstacle);
        ASSERT_EQ(shapes.Count(), 1);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", turned " << turn);
            EXPECT_EQ(shapes.Overlaps(0, c.centre, {0.5f, 0.5f}), c.overlaps);
            if (c.overlaps) {
                const WorldBox reach = shapes.Reach(0);
                // The probe is taken here without its skin, so Reach has to include the margin:
                // for the probe at x -0.265 it must begin at -0.015 or lower.
                EXPECT_TRUE(reach.lo.x <= c.centre.x + 0.25f && c.centre.x - 0.25f <= reach.hi.x &&
                            reach.lo.y <= c.centre.y + 0.25f && c.centre.y - 0.25f <= reach.hi.y)
                    << "an overlap outside the shape's reach would be missed by a rescan";
            }
        }
    }
}

}  // namespace
