/*
 * Builds one textured quad per live particle and adds it to a draw list, placed by the object's
 * world matrix and then the particle's own position, rotation and size.
 */
#include "engine/particles/ParticleMesh.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace eng {

void ParticleMesh::Submit(const ParticleSystem& system, const Affine2& objectWorld, DrawList& list) {
    if (system.aliveCount() == 0) return;
    // The reference is set again only when the system's sprite name changes.
    if (sprite_.name() != system.sprite.name) sprite_.Set(system.sprite.name);
    const Sprite* s = sprite_.Resolve();
    if (!s) return;
    // Same corner order as the corners array below, so each corner gets its matching texture
    // point.
    const Vec2 uvs[4] = {s->Uv(0, 0), s->Uv(1, 0), s->Uv(1, 1), s->Uv(0, 1)};
    // Sizes are the particle's width; the sprite keeps its aspect.
    const float aspect = s->w > 0 ? s->h / s->w : 1;
    for (int i = 0; i < system.aliveCount(); ++i) {
        const Particle& p = system.particles()[i];
        // The corners run from -1 to 1, two units across, so a size of 10 needs a scale of 5.
        float half = system.SizeAt(p) * 0.5f;
        Affine2 m = objectWorld * Affine2::TRS(p.position, p.rotation, {half, half * aspect});
        const Vec2 corners[4] = {m.Apply({-1, -1}), m.Apply({1, -1}), m.Apply({1, 1}), m.Apply({-1, 1})};
        list.AddQuad(s->texture, corners, uvs, system.ColorAt(p));
    }
}

}  // namespace eng
