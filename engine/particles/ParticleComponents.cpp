/*
 * Registers the particle system and its two renderers by type, so a further particle component
 * would need its own call here.
 */
#include "engine/particles/ParticleComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/UIParticleRenderer.h"

namespace eng {
void RegisterParticleComponents() {
    ComponentRegistry::Register<ParticleSystem>();
    ComponentRegistry::Register<ParticleRenderer>();
    ComponentRegistry::Register<UIParticleRenderer>();
}
}  // namespace eng
