#pragma once
// The debug aid of the care screens: the game's time scale one step up or
// down. The engine has no lower bound of its own; a negative scale would run
// time backwards, so down stops at 0.
#include <algorithm>

#include "engine/core/Time.h"

namespace game::DebugTimeScale {

inline void Up() { eng::Time::SetTimeScale(eng::Time::timeScale() + 1); }
inline void Down() { eng::Time::SetTimeScale(std::max(0.0f, eng::Time::timeScale() - 1)); }

}  // namespace game::DebugTimeScale
