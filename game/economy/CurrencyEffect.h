#pragma once
// A reward icon placed in a screen's layout (the result screen has rows of
// them): it pops in when it is part of the reward, then flies to a bar and
// credits one unit of its currency on arrival.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "game/economy/CurrencyUnit.h"

namespace eng {
class Transform;
}

namespace game {

class CurrencyEffect : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "CurrencyEffect";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr int kLandingSound = 6;

    CurrencyUnit unit = CurrencyUnit::coins;
    bool haveClaim = false;
    // The layout position, restored after each flight.
    eng::Vec3 localPos;

    // haveC: this icon is part of the reward and shows (popping in); else hidden.
    void Setup(bool haveC);
    // Flies to targetPos (read now) and credits one unit on arrival.
    // `landed` runs once the unit is credited (the result screen lights its tray).
    void Claim(eng::Transform& targetPos, std::function<void()> landed = {});
    void CheckHack();
};

}  // namespace game
