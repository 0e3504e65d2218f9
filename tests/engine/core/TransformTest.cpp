/*
 * Checks how local and world poses follow from each other through a parent, with numbers small
 * enough to work out by hand. Poses are set on one side, local or world, and read back on the
 * other, compared to within 1e-4 because rotation and scale go through floating point.
 */
#include "support/EngineTest.h"

using namespace eng;

namespace {
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
class TransformTest : public testing_support::EngineTest {};
}  // namespace

TEST_F(TransformTest, WorldPoseComposesParentRotationScaleAndZ) {
    GameObject* parent = GameObject::Create("p");
    parent->transform().SetLocalPosition({10, 0, -1});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("c", &parent->transform());
    child->transform().SetLocalPosition({1, 0, -2});
    // The child's (1, 0) is scaled by 2 to (2, 0), turned 90 degrees to (0, 2) and moved by (10,
    // 0) to (10, 2); z adds up as -1 - 2 = -3.
    ExpectNear(child->transform().position(), {10, 2, -3});
    ExpectNear(child->transform().lossyScale(), {2, 2, 1});
    EXPECT_NEAR(child->transform().eulerAngles().z, 90, 1e-4f);
    ExpectNear(parent->transform().InverseTransformPoint(child->transform().position()), {1, 0, -2});

    // The same steps backwards: (10, 4, 0) less the parent's position is (0, 4, 1), turned back
    // (4, 0, 1), and halved in x and y (2, 0, 1).
    child->transform().SetPosition({10, 4, 0});
    ExpectNear(child->transform().localPosition(), {2, 0, 1});
}

TEST_F(TransformTest, ReparentingKeepsWorldPose) {
    GameObject* a = GameObject::Create("a");
    a->transform().SetLocalPosition({5, 5, 0});
    a->transform().SetLocalScale({0.5f, 0.5f, 1});
    GameObject* b = GameObject::Create("b");
    b->transform().SetLocalPosition({1, 2, 0});
    b->transform().SetParent(&a->transform());
    ExpectNear(b->transform().position(), {1, 2, 0});
    ExpectNear(b->transform().lossyScale(), {1, 1, 1});
    // The parent's offset is taken off and its scale divided out: (1 - 5) / 0.5 = -8 and (2 - 5) /
    // 0.5 = -6.
    ExpectNear(b->transform().localPosition(), {-8, -6, 0});
}

TEST_F(TransformTest, WorldVersionChangesOnlyWhenAnAncestorMoves) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());
    GameObject* other = GameObject::Create("other");
    (void)b->transform().position();
    (void)other->transform().position();
    uint64_t vb = b->transform().worldVersion(), vo = other->transform().worldVersion();
    a->transform().SetLocalPosition({1, 0, 0});
    EXPECT_NE(b->transform().worldVersion(), vb);
    EXPECT_EQ(other->transform().worldVersion(), vo);
    ExpectNear(b->transform().position(), {1, 0, 0});
}
