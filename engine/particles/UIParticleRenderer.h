#pragma once
// Draws the ParticleSystem on its object inside a canvas (the purchase
// dialog's effects); sizes and speeds are then in canvas units.
#include "engine/canvas/UIDrawable.h"
#include "engine/particles/ParticleMesh.h"

namespace eng {

class UIParticleRenderer : public UIDrawable {
public:
    static constexpr const char* kTypeName = "UIParticleRenderer";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override { ReflectDrawable(r); }
    // Effects never take touches.
    UIParticleRenderer() { raycastTarget = false; }
    void Submit(DrawList& list) override;

private:
    ParticleMesh mesh_;
};

}  // namespace eng
