#include "engine/particles/ParticleComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/particles/ParticleSystem.h"

namespace eng {
void RegisterParticleComponents() { ComponentRegistry::Register<ParticleSystem>(); }
}  // namespace eng
