/*
 * Checks how an object's drawing depth follows from its pictures, and that a point query returns
 * its hits front to back in the same sense. The helpers build small scenes, with pictures on child
 * objects and the collider on the object itself.
 */
#include "engine/app/HitDepth.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class HitDepthTest : public testing_support::EngineTest {
protected:
    static GameObject* Piece(const char* name, Vec2 at, Transform* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent);
        o->transform().SetPosition({at.x, at.y, 0});
        return o;
    }
    static SpriteRenderer* Picture(GameObject* parent, int order) {
        auto* s = GameObject::Create("Picture", &parent->transform())->AddComponent<SpriteRenderer>();
        s->sortingOrder = order;
        return s;
    }
    static void Collider(GameObject* o, Vec2 size) {
        o->SetLayer(Layers::kInteractiveObject);
        o->AddComponent<BoxCollider2D>()->size = size;
    }
};

TEST_F(HitDepthTest, AnObjectRanksByItsFrontMostShownPicture) {
    GameObject* seat = Piece("Seat", {0, 0});
    SpriteRenderer* glow = Picture(seat, 50);
    Picture(seat, -20);
    SpriteRenderer* front = Picture(seat, 5);
    // Its order of 50 would beat 5, so the result shows that a disabled renderer does not count.
    glow->SetEnabled(false);
    // A child hit on its own (a bubble) does not lift its parent.
    GameObject* bubble = Piece("Bubble", {0, 3}, &seat->transform());
    Collider(bubble, {1, 1});
    Picture(bubble, 90);

    std::optional<DrawKey> key = HitDepth::Of(*seat);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->sortingOrder, 5);
    EXPECT_EQ(key->serial, front->serial());
    EXPECT_EQ(HitDepth::Of(*bubble)->sortingOrder, 90);
    EXPECT_FALSE(HitDepth::Of(*Piece("Bare", {0, 0})));
}

TEST_F(HitDepthTest, TapsReachThePictureDrawnInFront) {
    struct Case {
        const char* what;
        int petOrder, seatOrder;
        float petY, seatY;
        bool petFirst;
    };
    // Sorting order decides first: 0 beats -20 although that pet stands higher. Only between equal
    // orders does the lower y win, as -0.5 does over 0.
    for (Case c : {Case{"pet drawn over a low seat it stands behind", 0, -20, 0.5f, 0, true},
                   Case{"pet tucked behind a seat's front", -10, 0, 0, 0.5f, false},
                   Case{"same order: lower on the screen is in front", 0, 0, -0.5f, 0, true},
                   Case{"same order: higher up is behind", 0, 0, 0.5f, 0, false}}) {
        SCOPED_TRACE(c.what);
        // Without this the colliders of the previous case would be hit too, and the count of two
        // would fail.
        World::Reset();
        GameObject* seat = Piece("Seat", {0, c.seatY});
        Collider(seat, {4, 4});
        Picture(seat, c.seatOrder);
        GameObject* pet = Piece("Pet", {0, c.petY});
        Collider(pet, {1, 2});
        Picture(pet, c.petOrder);
        // The point lies in both boxes in every case: a pet 2 high at y -0.5 reaches from -1.5 to
        // 0.5.
        auto hits = Physics2D::OverlapPointAll({0, 0.2f}, Layers::kAll);
        ASSERT_EQ(hits.size(), 2u);
        EXPECT_EQ(hits[0].object, c.petFirst ? pet : seat);
    }
}

}  // namespace
