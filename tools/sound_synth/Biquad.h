#pragma once
#include "tools/sound_synth/Recipe.h"

namespace synth {

// A second-order filter section (the well-known "audio EQ cookbook" designs),
// run in transposed direct form II. Retuning keeps the state, so a sweeping
// cutoff glides instead of clicking.
class Biquad {
  public:
    void Set(FilterType type, double frequency, double q, double sampleRate);
    // A design given as its coefficients, all divided by a0.
    void SetCoefficients(double b0, double b1, double b2, double a0, double a1, double a2);
    double Process(double x);

  private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

}  // namespace synth
