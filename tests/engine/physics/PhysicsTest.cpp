/*
 * Checks the physics layer through game objects: colliders and bodies are added as components,
 * frames or seconds are stepped, and the results are read back as poses, trigger callbacks or
 * point queries. Physics2D is global state, so SetUp starts it, sets gravity and clears the depth
 * provider before every test. Some tests query without stepping a frame, so a query must see
 * transform and collider changes made just before it.
 */
#include "engine/core/Behaviour.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerListener.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Counts the trigger entries on the floor layer and keeps the time of the first one. It sits on
// the moving object, next to its body and collider, and tests use it for anything placed on that
// layer, not just for floors.
class LandingCounter : public Behaviour, public TriggerListener {
public:
    int landings = 0;
    // Negative means no landing yet; the first entry sets it and later ones leave it alone.
    float landedAt = -1;
    void OnTriggerEnter2D(Collider2D& other) override {
        if (other.gameObject().layer() != Layers::kFloor) return;
        ++landings;
        if (landedAt < 0) landedAt = Time::time();
    }
};

class PhysicsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Physics2D::Init();
        Physics2D::SetGravity({0, -20});
        // The provider is global and may hold a pointer to an object of an earlier test, as the
        // draw order test's does, so it is dropped before each test.
        Physics2D::SetDepthProvider(nullptr);
    }

    // Makes an object with one box collider. The position is set after the parent is attached and
    // is a world position, so a child box lands at the given point wherever its parent is.
    static GameObject* Box(const char* name, Vec2 at, Vec2 size, int layer, bool trigger = false,
                           Transform* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent);
        o->SetLayer(layer);
        o->transform().SetPosition({at.x, at.y, 0});
        auto* c = o->AddComponent<BoxCollider2D>();
        c->size = size;
        c->isTrigger = trigger;
        return o;
    }
};

}  // namespace

TEST_F(PhysicsTest, ThrownBodyLandsOnFloorTriggerAndTheCallbackFiresOnce) {
    // The floor's top is at y -5.5 and the body's lowest point starts at -2.5, so it has 3 units
    // to fall after the upward throw.
    Box("Floor", {0, -6}, {60, 1}, Layers::kFloor, true);
    GameObject* pet = GameObject::Create("Pet");
    pet->transform().SetPosition({0, -2, 0});
    auto* body = pet->AddComponent<Rigidbody2D>();
    pet->AddComponent<CircleCollider2D>()->radius = 0.5f;
    auto* counter = pet->AddComponent<LandingCounter>();
    Frames(1);
    body->AddImpulse({8, 6});
    Seconds(0.5);
    EXPECT_GT(pet->transform().position().x, 1.0f) << "the impulse moved the body sideways";
    Seconds(3);
    EXPECT_EQ(counter->landings, 1);
    EXPECT_GT(counter->landedAt, 0.3f);
}

// A car standing in its lane while the road's triggers scroll into it: a
// body at rest falls asleep, and a sleeping body would miss them.
TEST_F(PhysicsTest, ABodyThatNeverSleepsStillMeetsTriggersMovingIntoIt) {
    GameObject* car = GameObject::Create("Car");
    auto* body = car->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetNeverSleep(true);
    car->AddComponent<BoxCollider2D>()->isTrigger = true;
    auto* counter = car->AddComponent<LandingCounter>();
    // Placed on the floor layer because that is the only layer the counter listens to.
    GameObject* heart = Box("Heart", {6, 0}, {1, 1}, Layers::kFloor, true);
    Seconds(2);  // long past the time a resting body needs to fall asleep
    // 120 steps of 0.1 carry the heart from x 6 to x -6, right through the car at 0, and the whole
    // passage must count as one entry.
    for (int i = 0; i < 120; ++i) {
        Vec3 p = heart->transform().position();
        heart->transform().SetPosition({p.x - 0.1f, p.y, 0});
        Frames(1);
    }
    EXPECT_EQ(counter->landings, 1);
    EXPECT_NEAR(car->transform().position().x, 0, 1e-4) << "it keeps its place";
}

TEST_F(PhysicsTest, PointQueryReturnsEveryColliderOnTheMaskInAStableOrder) {
    Box("A", {0, 0}, {2, 2}, Layers::kInteractiveObject);
    Box("B", {0.5f, -0.5f}, {2, 2}, Layers::kInteractiveObject, true);
    Box("Other", {0, 0}, {2, 2}, Layers::kItem);
    uint32_t mask = 1u << Layers::kInteractiveObject;
    // The point is inside all three boxes: A covers x -1 to 1 and B covers x -0.5 to 1.5 and y
    // -1.5 to 0.5. Other covers it too, but its layer is not in the mask.
    auto hits = Physics2D::OverlapPointAll({0.2f, 0}, mask);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->name(), "B") << "lower on screen is in front";
    EXPECT_EQ(hits[1].object->name(), "A");
    for (int run = 0; run < 3; ++run) {
        auto again = Physics2D::OverlapPointAll({0.2f, 0}, mask);
        ASSERT_EQ(again.size(), 2u);
        EXPECT_EQ(again[0].collider, hits[0].collider);
    }
    EXPECT_TRUE(Physics2D::OverlapPointAll({5, 5}, mask).empty());
}

TEST_F(PhysicsTest, HitOnChildColliderNamesTheBodysObject) {
    GameObject* pet = GameObject::Create("Pet");
    pet->AddComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
    pet->transform().SetPosition({3, 0, 0});
    // The pet has a body but no collider of its own, so the one hit can only come from the child.
    // The hit names the body's object, while its collider still leads to the child.
    Box("Bubble", {3, 2}, {1, 1}, Layers::kInteractiveObject, true, &pet->transform());
    auto hits = Physics2D::OverlapPointAll({3, 2}, Layers::kAll);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object, pet);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "Bubble");
}

TEST_F(PhysicsTest, PetInFrontOfSeatIsHitFirstByDrawOrder) {
    GameObject* seat = Box("Seat", {0, 0}, {3, 3}, Layers::kInteractiveObject);
    GameObject* pet = Box("Pet", {0, 0.5f}, {1, 1}, Layers::kInteractiveObject);
    // Without a provider the lower object comes first, which would be the seat at y 0 and not the
    // pet at 0.5. The larger draw key must turn that order round.
    Physics2D::SetDepthProvider([pet](const GameObject& o) {
        return DrawKey{&o == pet ? 10 : 1, 0, 0};
    });
    auto hits = Physics2D::OverlapPointAll({0, 0.5f}, Layers::kAll);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object, pet);
    EXPECT_EQ(hits[1].object, seat);
}

TEST_F(PhysicsTest, CollidersFollowWorldScaleAndAreOffAtScaleZero) {
    GameObject* o = Box("Scaled", {0, 0}, {1, 1}, Layers::kDefault);
    // The half width is 0.5, so x 0.9 is outside; at scale 2 the half width is 1 and the same
    // point is inside.
    EXPECT_EQ(Physics2D::OverlapPointAll({0.9f, 0}, Layers::kAll).size(), 0u);
    o->transform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(Physics2D::OverlapPointAll({0.9f, 0}, Layers::kAll).size(), 1u);
    o->transform().SetLocalScale({0, 0, 1});
    EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}, Layers::kAll).empty());
    // Disabled while the scale is zero: bringing the scale back must not switch on a collider that
    // was turned off by hand. Only SetEnabled does that.
    o->GetComponent<BoxCollider2D>()->SetEnabled(false);
    o->transform().SetLocalScale({1, 1, 1});
    EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}, Layers::kAll).empty());
    o->GetComponent<BoxCollider2D>()->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, Layers::kAll).size(), 1u);
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndFallsWhenMadeDynamic) {
    GameObject* pet = GameObject::Create("Pet");
    auto* body = pet->AddComponent<Rigidbody2D>();
    body->SetBodyType(BodyType::Kinematic);
    pet->AddComponent<CircleCollider2D>();
    Frames(1);
    pet->transform().SetPosition({4, 3, 0});  // carried by a finger
    Seconds(1);
    // A second of gravity leaves a kinematic body where its transform was put, and the query below
    // finds its collider there too.
    EXPECT_FLOAT_EQ(pet->transform().position().y, 3);
    EXPECT_EQ(Physics2D::OverlapPointAll({4, 3}, Layers::kAll).size(), 1u);
    body->SetBodyType(BodyType::Dynamic);
    Seconds(0.5);
    // Falling from rest at y 3 for half a second under gravity 20 covers about 2.5 units, which
    // ends near 0.5.
    EXPECT_LT(pet->transform().position().y, 1);
}

TEST_F(PhysicsTest, KinematicBodyUnderAMovingParentTravelsWithItEveryStep) {
    // A pet carried while the camera pans: only the parent moves, and nothing
    // reads the pet's pose between the steps.
    GameObject* camera = GameObject::Create("Camera");
    GameObject* pet = GameObject::Create("Pet", &camera->transform());
    pet->AddComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
    pet->AddComponent<CircleCollider2D>();
    pet->transform().SetLocalPosition({-2.289f, -6.048f, 0});
    for (int i = 1; i <= 200; ++i) {
        Vec3 c = camera->transform().position();
        camera->transform().SetPosition({c.x - 0.1f, c.y, c.z});
        Frames(1);
    }
    // The local position must come through 200 steps unchanged, so the parent's motion may not
    // leak into it. The world position is the start plus 200 times -0.1: -2.289 - 20 = -22.289.
    EXPECT_NEAR(pet->transform().localPosition().x, -2.289f, 1e-3);
    EXPECT_NEAR(pet->transform().position().x, -22.289f, 1e-2);
}

TEST_F(PhysicsTest, SetMassHoldsWhateverShapesTheBodyGainsOrLoses) {
    // A pet of 1 kg thrown with an impulse of 8 leaves at 8 units a second,
    // however big its touch area and body shapes are.
    GameObject* pet = GameObject::Create("Pet");
    auto* body = pet->AddComponent<Rigidbody2D>();
    body->mass = 1;
    body->SetBodyType(BodyType::Kinematic);
    pet->AddComponent<CircleCollider2D>()->radius = 1.2f;
    auto* capsule = pet->AddComponent<CapsuleCollider2D>();
    capsule->size = {1.3f, 2.3f};
    capsule->SetEnabled(false);
    // Without gravity the impulse is the only thing that changes the velocity.
    Physics2D::SetGravity({0, 0});
    Frames(1);
    // Both passes must give 8 / 1 = 8 units a second. A mass worked out from the area of the
    // shapes would give another speed, and a different one with and without the capsule.
    for (bool withCapsule : {true, false}) {
        capsule->SetEnabled(withCapsule);
        body->SetBodyType(BodyType::Dynamic);
        // Clears what the pass before left, so that the speed read below comes from this impulse
        // alone.
        body->SetVelocity({0, 0});
        body->AddImpulse({8, 0});
        EXPECT_NEAR(body->velocity().x, 8, 1e-3) << "capsule " << withCapsule;
        body->SetBodyType(BodyType::Kinematic);
        Frames(1);
    }
}
