/*
 * Plays a burst and deactivates its object kLifeSeconds later, even when no particle system is
 * set, so the object is still given up.
 */
#include "game/world/ParticleEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/particles/ParticleSystem.h"

namespace game {

void ParticleEffect::Reflect(eng::Reflector& r) { r.Field("particle", particle); }

void ParticleEffect::PlayEffect() {
    if (particle) particle->Play();
    Invoke("DeActiveObject", kLifeSeconds, [this] { DeActiveObject(); });
}

void ParticleEffect::DeActiveObject() { gameObject().SetActive(false); }

}  // namespace game
