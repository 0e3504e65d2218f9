/*
 * Produces one waveform sample per call from a phase that wraps at 1, so the frequency may change
 * between calls without a jump in phase. Noise leaves the phase alone and draws from its seeded
 * generator.
 */
#include "tools/sound_synth/Oscillator.h"

#include <cmath>
#include <numbers>

namespace synth {

namespace {

// Smooths a unit jump at phase 0 over one sample on either side.
double PolyBlep(double phase, double step) {
    // step is the phase advance per sample, so only samples next to the jump are corrected. At
    // phase 0 the result is -1, which lifts a saw's -1 to 0.
    if (phase < step) {
        double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

}  // namespace

Oscillator::Oscillator(Wave wave, double sampleRate, uint32_t noiseSeed)
    : wave_(wave), sampleRate_(sampleRate), noise_(noiseSeed) {}

double Oscillator::Next(double frequency) {
    if (wave_ == Wave::Noise) {
        return static_cast<double>(noise_()) / static_cast<double>(std::mt19937::max()) * 2 - 1;
    }
    double step = frequency / sampleRate_;
    double phase = phase_;
    phase_ += step;
    phase_ -= std::floor(phase_);

    switch (wave_) {
        case Wave::Sine:
            return std::sin(2 * std::numbers::pi * phase);
        case Wave::Triangle:
            return 1 - 4 * std::abs(phase - 0.5);
        case Wave::Saw:
            return 2 * phase - 1 - PolyBlep(phase, step);
        case Wave::Square: {
            // The falling edge sits at phase 0.5; half a cycle's shift brings it to 0, where
            // PolyBlep expects a jump.
            double half = phase + 0.5 - std::floor(phase + 0.5);
            return (phase < 0.5 ? 1 : -1) + PolyBlep(phase, step) - PolyBlep(half, step);
        }
        case Wave::Noise:
            break;
    }
    return 0;
}

}  // namespace synth
