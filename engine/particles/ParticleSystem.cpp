/*
 * Keeps particles in a pool whose first alive_ entries are the live ones. Update picks the clock
 * and passes the step to Simulate, which turns the rate into whole births through Emit, then ages,
 * moves or retires the live particles. Size and colour are not stored per step: SizeAt and ColorAt
 * work them out from age over lifetime.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace eng {

void ParticleSystem::Reflect(Reflector& r) {
    r.Field("maxParticles", maxParticles);
    r.Field("lifetime", lifetime);
    r.Field("lifetimeRandom", lifetimeRandom);
    r.Field("speed", speed);
    r.Field("speedRandom", speedRandom);
    r.Field("direction", direction);
    r.Field("spread", spread);
    r.Field("gravity", gravity);
    r.Field("startSize", startSize);
    r.Field("endSize", endSize);
    r.Field("startColor", startColor);
    r.Field("endColor", endColor);
    r.Field("startColors", startColors);
    r.Field("rate", rate);
    r.Field("burstCount", burstCount);
    r.Field("duration", duration);
    r.Field("playOnEnable", playOnEnable);
    r.Field("unscaledTime", unscaledTime);
    r.Field("sprite", sprite, AssetKind::Sprite);
    r.Field("emitterSize", emitterSize);
    r.State("isPlaying", isPlaying());
    r.State("aliveCount", alive_);
}

float ParticleSystem::Rand01() { return Random::Range(rng_, 0.0f, 1.0f); }

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::Play() {
    // With a rate of 0 only the burst below is born. Particles still alive from an earlier Play
    // stay and share the pool.
    emitting_ = rate > 0;
    emitAccumulator_ = 0;
    playTime_ = 0;
    if (burstCount > 0) Emit(burstCount);
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() {
    emitting_ = false;
    alive_ = 0;
}

void ParticleSystem::Emit(int count) {
    if (static_cast<int>(pool_.size()) != maxParticles) pool_.resize(std::max(0, maxParticles));
    // Births beyond the pool are dropped: with 64 slots and 60 alive, Emit(10) adds 4.
    for (int i = 0; i < count && alive_ < static_cast<int>(pool_.size()); ++i) {
        Particle& p = pool_[alive_++];
        p.position = {(Rand01() - 0.5f) * emitterSize.x, (Rand01() - 0.5f) * emitterSize.y};
        // The spread is centred on direction: 90 with a spread of 60 gives 60 to 120 degrees.
        float angle = (direction + (Rand01() - 0.5f) * spread) * kDegToRad;
        float v = speed * (1 + (Rand01() * 2 - 1) * speedRandom);
        p.velocity = {std::cos(angle) * v, std::sin(angle) * v};
        p.age = 0;
        // The floor keeps the divisions by lifetime in SizeAt and ColorAt away from zero.
        p.lifetime = std::max(0.01f, lifetime * (1 + (Rand01() * 2 - 1) * lifetimeRandom));
        p.rotation = Rand01() * 360;
        p.spin = (Rand01() * 2 - 1) * 180;
        p.start = startColor;
        if (!startColors.empty()) {
            // The cap keeps the index in range should the draw round up to the full size.
            auto pick = std::min(startColors.size() - 1, static_cast<size_t>(Rand01() * static_cast<float>(startColors.size())));
            p.start = startColors[pick];
        }
    }
}

void ParticleSystem::Update() { Simulate(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    if (emitting_) {
        playTime_ += dt;
        emitAccumulator_ += rate * dt;
        // The fraction carries over: rate 10 and dt 0.25 give 2.5, so 2 are born now and 3 next
        // step.
        int n = static_cast<int>(emitAccumulator_);
        emitAccumulator_ -= static_cast<float>(n);
        Emit(n);
        if (duration > 0 && playTime_ >= duration) emitting_ = false;
    }
    for (int i = 0; i < alive_;) {
        Particle& p = pool_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // Swap the last live particle into the hole: order does not matter.
            p = pool_[--alive_];
            // i stays put, because the particle just moved here has not been stepped yet.
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        ++i;
    }
}

float ParticleSystem::SizeAt(const Particle& p) const { return Lerp(startSize, endSize, Clamp01(p.age / p.lifetime)); }

Color ParticleSystem::ColorAt(const Particle& p) const {
    float t = Clamp01(p.age / p.lifetime);
    const Color& from = p.start;
    // With startColors only the opacity changes over life; red, green and blue stay as born.
    const Color to = startColors.empty() ? endColor : Color{from.r, from.g, from.b, endColor.a};
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace eng
