#pragma once
// The 2D physics world on Box2D. It steps at the loop's fixed step, keeps
// bodies and transforms in agreement, delivers trigger-enter contacts after
// the step, and answers point queries in front-to-back order.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/DrawKey.h"
#include "engine/core/Math.h"
#include "engine/physics/ShapeSet.h"

class b2World;

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct PhysicsHit {
    Collider2D* collider;
    GameObject* object;  // the collider's body object (a bubble counts as its pet)
};

class Physics2D {
public:
    // Installs the fixed-step hook; safe to call more than once.
    static void Init();
    static void Shutdown();
    static b2World& world();

    static void SetGravity(Vec2 g);
    static Vec2 gravity();

    // Every enabled collider at the point on the mask, triggers included,
    // the front-most first. Bodies are brought to their transforms first.
    // (The game's "ray of zero direction" is exactly this query.)
    static std::vector<PhysicsHit> OverlapPointAll(Vec2 point, uint32_t layerMask);
    // The shapes of the enabled colliders on the mask, where they stand once
    // bodies are brought to their transforms.
    static ShapeSet Shapes(uint32_t layerMask);

    // The render layer tells where a collider's object is drawn, for hit order;
    // nothing drawn there (or no provider) ranks it by its own height.
    using DepthProvider = std::function<std::optional<DrawKey>(const GameObject&)>;
    static void SetDepthProvider(DepthProvider provider);

    static void Step(float dt);  // one fixed step: sync, simulate, write back, triggers
    static void SyncTransforms();

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    static void Register(Collider2D* c);
    static void Unregister(Collider2D* c);
    static void Register(Rigidbody2D* b);
    static void Unregister(Rigidbody2D* b);
    static void Rebuild(Collider2D& c);
    // Brings bodies, and the colliders on the mask, to their transforms.
    static void Sync(uint32_t colliderMask);
    static void DeliverTriggers();
};

}  // namespace eng
