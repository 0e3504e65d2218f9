#pragma once
// A coin picture in the room that bursts out a little, waits, and flies into
// the overlay's coin bar, crediting one coin on arrival.
#include "engine/core/Behaviour.h"
#include "engine/tween/Ease.h"

namespace game {

class CoinsEffect : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "CoinsEffect";
    const char* TypeName() const override { return kTypeName; }

    static constexpr int kLandingSound = 6;

    void PlayEffect();
    // Straight to the bar, without the burst.
    void ForcePlayEffect();

private:
    void FlyToBar(float delay, eng::Ease ease);
    void Arrive();
};

}  // namespace game
