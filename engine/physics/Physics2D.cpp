/*
 * Holds one Box2D world and carries poses both ways between bodies and transforms. Sync moves a
 * body when its transform's version differs from the one last stamped, and rebuilds colliders
 * whose shape went stale. Step syncs, simulates, writes awake bodies back and stamps them, then
 * delivers the contacts queued meanwhile. Queries sync as well, so they see moves made since the
 * last step.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerListener.h"

namespace eng {
namespace {

// A contact kept until the step is over; the handles tell then whether the raw pointers may still
// be used.
struct PendingContact {
    Collider2D* a;
    Collider2D* b;
    Handle ha, hb;
};

class ContactQueue : public b2ContactListener {
public:
    std::vector<PendingContact> pending;
    void BeginContact(b2Contact* contact) override {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        // Only pairs with at least one sensor are queued; two solid fixtures just collide.
        if (!fa->IsSensor() && !fb->IsSensor()) return;
        auto* a = reinterpret_cast<Collider2D*>(fa->GetUserData().pointer);
        auto* b = reinterpret_cast<Collider2D*>(fb->GetUserData().pointer);
        if (a && b) pending.push_back({a, b, a->handle(), b->handle()});
    }
};

struct PhysicsState {
    std::unique_ptr<b2World> world;
    ContactQueue contacts;
    std::vector<Collider2D*> colliders;
    std::vector<Rigidbody2D*> bodies;
    Physics2D::DepthProvider depth;
    int hook = 0;
    uint64_t nextOrder = 1;
};

PhysicsState& S() {
    static PhysicsState s;
    return s;
}

float Degrees(float radians) { return radians / kDegToRad; }

}  // namespace

void Physics2D::Init() {
    PhysicsState& s = S();
    // World and hook are tested apart because Shutdown removes the hook but keeps the world; an
    // Init after it adds only the hook.
    if (!s.world) {
        s.world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
        s.world->SetContactListener(&s.contacts);
    }
    if (s.hook == 0) s.hook = Loop::AddHook(Loop::Stage::PhysicsStep, [] { Step(Time::fixedDeltaTime()); });
}

void Physics2D::Shutdown() {
    PhysicsState& s = S();
    if (s.hook) Loop::RemoveHook(s.hook);
    s.hook = 0;
    s.depth = nullptr;
}

b2World& Physics2D::world() {
    if (!S().world) Init();
    return *S().world;
}

void Physics2D::SetGravity(Vec2 g) { world().SetGravity({g.x, g.y}); }
Vec2 Physics2D::gravity() {
    b2Vec2 g = world().GetGravity();
    return {g.x, g.y};
}

void Physics2D::SetDepthProvider(DepthProvider provider) {
    S().depth = std::move(provider);
}

void Physics2D::Register(Collider2D* c) {
    // Each enable draws a new number, so a collider switched off and on again counts as the
    // newest.
    c->order_ = S().nextOrder++;
    S().colliders.push_back(c);
}
void Physics2D::Unregister(Collider2D* c) { std::erase(S().colliders, c); }
void Physics2D::Register(Rigidbody2D* b) { S().bodies.push_back(b); }
void Physics2D::Unregister(Rigidbody2D* b) {
    std::erase(S().bodies, b);
    // Its colliders move to bodies of their own (or another rigidbody above).
    for (Collider2D* c : S().colliders)
        if (c->rigidbody_ == b) {
            // Drops the fixtures and the pointer to b now; the dirty flag leaves the rebuild to
            // the next sync that covers the collider's layer.
            c->Release();
            c->dirty_ = true;
        }
}

void Physics2D::Rebuild(Collider2D& c) {
    c.Release();
    Transform& t = c.transform();
    Vec3 scale = t.lossyScale();
    c.builtScale_ = scale;
    c.builtTrigger_ = c.isTrigger;
    c.dirty_ = false;
    if (scale.x == 0 || scale.y == 0) return;  // scale 0: no shape at all

    Rigidbody2D* rb = c.gameObject().GetComponentInParent<Rigidbody2D>();
    // Sync makes this same test. If the two disagreed, rb would differ from rigidbody_ and the
    // collider would be rebuilt on every sync.
    if (rb && !rb->isActiveAndEnabled()) rb = nullptr;
    b2Body* body = nullptr;
    Vec2 local{};
    float angle = 0;
    if (rb && rb->body_) {
        body = rb->body_;
        Vec3 bodyPos = rb->transform().position();
        float bodyAngle = rb->transform().eulerAngles().z;
        Vec3 p = t.TransformPoint(Vec3(c.offset, 0));
        float r = -bodyAngle * kDegToRad;
        Vec2 d{p.x - bodyPos.x, p.y - bodyPos.y};
        // Turns the world offset back by the body's angle. With the body at (1, 0) turned 90
        // degrees and the collider's centre at (1, 2), d is (0, 2) and local becomes (2, 0).
        local = {d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r)};
        angle = t.eulerAngles().z - bodyAngle;
        c.rigidbody_ = rb;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        Vec3 p = t.position();
        def.position.Set(p.x, p.y);
        def.angle = t.eulerAngles().z * kDegToRad;
        body = world().CreateBody(&def);
        c.ownBody_ = body;
        c.ownWrittenVersion_ = t.worldVersion();
        // The body already has the object's position and angle, so only the scaled offset is left.
        // The sign of the scale counts here: offset 0.5 at scale -2 gives -1, while the shape's
        // size uses absolute values.
        local = {c.offset.x * scale.x, c.offset.y * scale.y};
        c.rigidbody_ = nullptr;
    }
    c.builtLocal_ = local;
    c.builtAngle_ = angle;
    // BuildShape may call this several times, as a capsule does. Box2D clones the shape, so a
    // local one is enough, and each fixture is kept for Release.
    c.BuildShape(std::fabs(scale.x), std::fabs(scale.y), local, angle * kDegToRad, [&](const b2Shape& shape) {
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.isSensor = c.isTrigger;
        fd.density = 1;
        fd.friction = 0.3f;
        fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        b2Fixture* f = body->CreateFixture(&fd);
        c.fixtures_.push_back(f);
    });
    // Creating fixtures makes Box2D recompute the mass from density, so this has to follow the
    // last one.
    if (c.rigidbody_) c.rigidbody_->ApplyMass();
}

void Physics2D::SyncTransforms() { Sync(Layers::kAll); }

void Physics2D::Sync(uint32_t colliderMask) {
    PhysicsState& s = S();
    for (Rigidbody2D* b : s.bodies) {
        if (!b->body_) continue;
        Transform& t = b->transform();
        // Step stamps the version after its own write-back, so a difference here means the
        // transform was moved from outside and the body must follow.
        if (t.worldVersion() != b->writtenVersion_) {
            Vec3 p = t.position();
            b->body_->SetTransform({p.x, p.y}, t.eulerAngles().z * kDegToRad);
            // SetTransform does not wake a sleeping body, and Step neither simulates nor writes
            // back a sleeping one.
            b->body_->SetAwake(true);
            b->writtenVersion_ = t.worldVersion();
        }
    }
    for (Collider2D* c : s.colliders) {
        // Layer 10 tests bit 10. Colliders off the mask keep their stale state, which a later sync
        // with a wider mask picks up.
        if (!((colliderMask >> (c->gameObject().layer() & 31)) & 1u)) continue;
        Transform& t = c->transform();
        Vec3 scale = t.lossyScale();
        bool changed = c->dirty_ || scale != c->builtScale_ || c->isTrigger != c->builtTrigger_;
        Rigidbody2D* rb = c->gameObject().GetComponentInParent<Rigidbody2D>();
        if (rb && !rb->isActiveAndEnabled()) rb = nullptr;
        if (rb != c->rigidbody_) changed = true;
        // A plain move only needs the static body shifted; when something else changed, Rebuild
        // places a new body and stamps the version itself.
        if (!changed && c->ownBody_ && t.worldVersion() != c->ownWrittenVersion_) {
            Vec3 p = t.position();
            c->ownBody_->SetTransform({p.x, p.y}, t.eulerAngles().z * kDegToRad);
            c->ownWrittenVersion_ = t.worldVersion();
        }
        if (changed) Rebuild(*c);
    }
}

void Physics2D::Step(float dt) {
    SyncTransforms();
    // 8 velocity and 3 position iterations.
    world().Step(dt, 8, 3);
    for (Rigidbody2D* b : S().bodies) {
        if (!b->body_ || b->bodyType_ == BodyType::Static || !b->body_->IsAwake()) continue;
        Transform& t = b->transform();
        b2Vec2 p = b->body_->GetPosition();
        // Physics knows only the plane, so the transform's own z is kept, as are the x and y
        // angles below.
        t.SetPosition({p.x, p.y, t.position().z});
        if (!b->freezeRotation) {
            Vec3 e = t.eulerAngles();
            t.SetEulerAngles({e.x, e.y, Degrees(b->body_->GetAngle())});
        }
        // Settle the pose now: a transform left dirty bumps its version no more,
        // so a parent moving later (a carried pet under the panning camera)
        // would go unseen by the next sync.
        (void)t.worldMatrix();
        b->writtenVersion_ = t.worldVersion();
    }
    // Listeners run only now, because Box2D locks the world during its step and bodies could not
    // be created or destroyed.
    DeliverTriggers();
}

void Physics2D::DeliverTriggers() {
    std::vector<PendingContact> pending;
    // Swapped out first, so nothing a listener sets off can change the list being walked.
    pending.swap(S().contacts.pending);
    auto notify = [](Collider2D* self, Collider2D* other, Handle hs, Handle ho) {
        // Checked before each call, since an earlier listener may have destroyed either collider.
        if (!IsAlive(hs) || !IsAlive(ho)) return;
        GameObject& target = self->attachedObject();
        // A collider on a child of its rigidbody is reported to the body's object first, then to
        // its own.
        std::vector<GameObject*> objects{&target};
        if (&self->gameObject() != &target) objects.push_back(&self->gameObject());
        // The components are walked by index and the size is read again each round, so a listener
        // may add one without breaking the loop.
        for (GameObject* o : objects)
            for (size_t i = 0; i < o->components().size(); ++i)
                if (auto* l = dynamic_cast<TriggerListener*>(o->components()[i].get())) {
                    auto* comp = o->components()[i].get();
                    if (comp->isActiveAndEnabled()) l->OnTriggerEnter2D(*other);
                }
    };
    for (auto& p : pending) {
        notify(p.a, p.b, p.ha, p.hb);
        notify(p.b, p.a, p.hb, p.ha);
    }
}

std::vector<PhysicsHit> Physics2D::OverlapPointAll(Vec2 point, uint32_t layerMask) {
    SyncTransforms();
    std::vector<std::pair<PhysicsHit, DrawKey>> hits;
    for (Collider2D* c : S().colliders) {
        if (!c->isActiveAndEnabled() || c->fixtures_.empty()) continue;
        if (!((layerMask >> (c->gameObject().layer() & 31)) & 1u)) continue;
        bool inside = false;
        // Any one fixture is enough, so a capsule hit in both its box and a circle still gives a
        // single entry.
        for (b2Fixture* f : c->fixtures_) inside |= f->TestPoint({point.x, point.y});
        if (!inside) continue;
        GameObject& obj = c->attachedObject();
        std::optional<DrawKey> drawn = S().depth ? S().depth(c->gameObject()) : std::nullopt;
        hits.push_back({{c, &obj}, drawn.value_or(DrawKey{0, c->transform().position().y, c->order_})});
    }
    // Front-most first: the draw order reversed.
    std::stable_sort(hits.begin(), hits.end(), [](auto& x, auto& y) { return DrawsBefore(y.second, x.second); });
    std::vector<PhysicsHit> out;
    out.reserve(hits.size());
    for (auto& h : hits) out.push_back(h.first);
    return out;
}

ShapeSet Physics2D::Shapes(uint32_t layerMask) {
    // The crowd's colliders are left for the next step: a rescan of the walk
    // grid need not grow with the pets in the room.
    Sync(layerMask);
    ShapeSet shapes;
    for (Collider2D* c : S().colliders) {
        if (!c->isActiveAndEnabled() || !((layerMask >> (c->gameObject().layer() & 31)) & 1u)) continue;
        for (b2Fixture* f : c->fixtures_) shapes.Add(*f);
    }
    return shapes;
}

}  // namespace eng
