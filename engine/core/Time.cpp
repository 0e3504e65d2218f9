/*
 * Advances a scaled and a real clock from one frame delta; both totals are doubles, so small steps
 * still add up late in a long run.
 */
#include "engine/core/Time.h"

#include <cmath>

namespace eng {

Time::State Time::s_;

// NaN, infinite and negative scales all become 0, which stops scaled time while real time runs on.
void Time::SetTimeScale(float scale) { s_.timeScale = (std::isfinite(scale) && scale > 0) ? scale : 0.0f; }

void Time::BeginFrame(float realDelta) {
    s_.unscaledDeltaTime = realDelta;
    s_.deltaTime = realDelta * s_.timeScale;
    s_.unscaledTime += realDelta;
    s_.time += s_.deltaTime;
    ++s_.frameCount;
}

void Time::Reset() { s_ = State{}; }

}  // namespace eng
