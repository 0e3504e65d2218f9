#pragma once
// Draws the ParticleSystem on its object in the world.
#include "engine/particles/ParticleMesh.h"
#include "engine/render/WorldDrawable.h"

namespace eng {

class ParticleRenderer : public WorldDrawable {
public:
    static constexpr const char* kTypeName = "ParticleRenderer";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override { ReflectDrawable(r); }
    void Submit(DrawList& list) override;

private:
    ParticleMesh mesh_;
};

}  // namespace eng
