/*
 * Draws the ParticleSystem found on the same object, using its world matrix; without one, nothing
 * is submitted.
 */
#include "engine/particles/ParticleRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace eng {

void ParticleRenderer::Submit(DrawList& list) {
    if (auto* ps = gameObject().GetComponent<ParticleSystem>()) mesh_.Submit(*ps, transform().worldMatrix(), list);
}

}  // namespace eng
