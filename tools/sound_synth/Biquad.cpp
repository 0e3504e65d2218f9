/*
 * Turns a filter type, cutoff and q into normalised coefficients and runs samples through them one
 * at a time. Set touches only the coefficients, Process only the two state values, so calls to
 * them may be mixed freely.
 */
#include "tools/sound_synth/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {
struct Angle {
    double cosine;
    double alpha;
};

// Cutoffs near Nyquist make the designs unstable; nothing we write needs them.
Angle AngleOf(double frequency, double q, double sampleRate) {
    // At 44100 Hz the cutoff is held to 10..19845 Hz. The result is an angle in radians per
    // sample.
    double w0 = 2 * std::numbers::pi * std::clamp(frequency, 10.0, 0.45 * sampleRate) / sampleRate;
    return {std::cos(w0), std::sin(w0) / (2 * q)};
}
}  // namespace

void Biquad::SetCoefficients(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::Set(FilterType type, double frequency, double q, double sampleRate) {
    auto [c, alpha] = AngleOf(frequency, q, sampleRate);
    switch (type) {
        case FilterType::Lowpass:
            SetCoefficients((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
            break;
        case FilterType::Highpass:
            SetCoefficients((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
            break;
        case FilterType::Bandpass:
            SetCoefficients(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
            break;
    }
}

double Biquad::Process(double x) {
    double y = b0_ * x + z1_;
    // z1_ takes the old z2_, so it must be updated before z2_ is overwritten.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
}

}  // namespace synth
