#pragma once
#include <cstdint>
#include <random>

#include "tools/sound_synth/Recipe.h"

namespace synth {

// One voice's waveform. Square and saw are band-limited at their jumps
// (polyBLEP) so high notes do not alias into harsh whistles.
class Oscillator {
  public:
    Oscillator(Wave wave, double sampleRate, uint32_t noiseSeed);

    // The next sample, -1..1, at the given frequency (ignored for noise).
    double Next(double frequency);

  private:
    Wave wave_;
    double sampleRate_;
    double phase_ = 0;    // 0..1
    std::mt19937 noise_;  // its output sequence is fixed by the standard: builds are reproducible
};

}  // namespace synth
