#pragma once
// A pooled burst of stars or sparkles; it goes back to its pool (it
// deactivates) 2 s after it started playing.
#include "engine/core/Behaviour.h"

namespace eng {
class ParticleSystem;
}

namespace game {

class ParticleEffect : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "ParticleEffect";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kLifeSeconds = 2;

    eng::ParticleSystem* particle = nullptr;

    void PlayEffect();

private:
    void DeActiveObject();
};

}  // namespace game
