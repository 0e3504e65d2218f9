#pragma once
// A pet's shadow stays on the floor where the pet last stood while it is
// carried, thrown, playing on furniture or bouncing, and shrinks and fades the
// higher the pet is above it.
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class CharacterControl;

class GroundShadow : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "GroundShadow";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    CharacterControl* pet = nullptr;
    eng::SpriteRenderer* shadow = nullptr;
    // Size on the floor and the smallest size, high above it.
    float fullScale = 0.8f;
    float smallestScale = 0.35f;
    float faintestAlpha = 0.2f;
    // At this height (world units) above its floor the shadow is smallest and faintest.
    float fadeHeight = 5;
    // Drawn this far above the floor point, under the pet's feet.
    float lift = 0.06f;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool Grounded() const;
    float groundY_ = 0;
};

}  // namespace game
