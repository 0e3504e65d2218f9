#pragma once
// Quads for the live particles of a system, in its object's space: shared by
// the world and UI particle renderers.
#include "engine/core/Affine2.h"
#include "engine/render/SpriteRef.h"

namespace eng {

class DrawList;
class ParticleSystem;

class ParticleMesh {
public:
    void Submit(const ParticleSystem& system, const Affine2& objectWorld, DrawList& list);

private:
    SpriteRef sprite_;
};

}  // namespace eng
