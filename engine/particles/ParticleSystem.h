#pragma once
// A small CPU particle system: bursts and continuous emission, lifetime,
// speed, spread, gravity, size and colour over life. Particles live in a
// fixed pool per system (no allocation while it runs). Drawing is done by the
// world and UI renderers, which read particles() each frame.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace eng {

struct Particle {
    Vec2 position;  // in the system's simulation space (world units or canvas units)
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float rotation = 0;
    float spin = 0;
    Color start = Color::White();  // its colour at birth
};

class ParticleSystem : public Behaviour {
public:
    static constexpr const char* kTypeName = "ParticleSystem";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override;

    // Settings (units are the space the system lives in).
    int maxParticles = 64;
    float lifetime = 1;
    float lifetimeRandom = 0.2f;  // fraction
    float speed = 3;
    float speedRandom = 0.3f;     // fraction
    float direction = 90;         // degrees, 90 = up
    float spread = 360;           // full cone in degrees
    Vec2 gravity{0, 0};
    float startSize = 0.3f, endSize = 0.1f;
    Color startColor = Color::White(), endColor = {1, 1, 1, 0};
    // When set, each particle is born in one of these (at random) instead of
    // startColor, keeps it and fades to endColor's opacity: confetti.
    std::vector<Color> startColors;
    float rate = 0;               // particles per second while playing; 0 = bursts only
    int burstCount = 0;           // emitted when Play starts
    float duration = 0;           // seconds of continuous emission; 0 = until Stop
    bool playOnEnable = false;
    bool unscaledTime = false;    // UI effects on frozen screens
    AssetRef sprite{AssetKind::Sprite, "fx/circle_soft"};
    Vec2 emitterSize{0, 0};       // particles start anywhere in this box

    void Play();
    void Stop();              // no more emission; live particles finish
    void Clear();             // everything gone at once
    void Emit(int count);
    bool isPlaying() const { return emitting_ || alive_ > 0; }
    int aliveCount() const { return alive_; }
    // Alive particles are the first aliveCount() entries.
    const std::vector<Particle>& particles() const { return pool_; }

    float SizeAt(const Particle& p) const;
    Color ColorAt(const Particle& p) const;

    void Simulate(float dt);

protected:
    void OnEnable() override;
    void Update() override;

private:
    float Rand01();
    std::vector<Particle> pool_;
    int alive_ = 0;
    bool emitting_ = false;
    float emitAccumulator_ = 0;
    float playTime_ = 0;
    std::mt19937 rng_{7};
};

}  // namespace eng
