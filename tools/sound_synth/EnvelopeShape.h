#pragma once
#include "tools/sound_synth/Recipe.h"

namespace synth {

// The level of one note over time. The attack rises along an S curve so it
// starts with zero slope (no click); decay and release fall along a square
// curve, which sounds close to a natural exponential yet truly reaches zero.
class EnvelopeShape {
  public:
    EnvelopeShape(const Envelope& env, double heldSeconds);

    double Level(double seconds) const;
    double EndSeconds() const { return held_ + env_.release; }

  private:
    double HeldLevel(double seconds) const;

    Envelope env_;
    double held_;
    double releaseFrom_;
};

}  // namespace synth
