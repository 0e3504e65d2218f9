#pragma once

namespace eng {
// Registers the particle components for layouts and prefabs.
void RegisterParticleComponents();
}  // namespace eng
