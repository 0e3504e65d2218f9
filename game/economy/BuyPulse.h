#pragma once
// The pulse that invites the player to a buy button they can afford: the
// button grows to 1.1 and back, forever. Stopping leaves it at its size.
namespace eng {
class Button;
}

namespace game::BuyPulse {

inline constexpr float kScale = 1.1f;
inline constexpr float kHalfCycleSeconds = 0.2f;

void Start(eng::Button* button);
void Stop(eng::Button* button);

}  // namespace game::BuyPulse
