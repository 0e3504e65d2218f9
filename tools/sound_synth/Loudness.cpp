#include "tools/sound_synth/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/sound_synth/Biquad.h"

namespace synth {

namespace {

constexpr double kBlockSeconds = 0.4;
// Blocks of the integrated measure overlap by three quarters.
constexpr double kBlockStepSeconds = 0.1;
constexpr double kAbsoluteGate = -70;
constexpr double kRelativeGate = -10;

// The two stages of the K-weighting, designed for any sample rate from their
// analogue prototypes: a +4 dB shelf above about 1.7 kHz, a high pass at 38 Hz.
void KWeighting(double sampleRate, Biquad& shelf, Biquad& lowCut) {
    {
        const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
        double k = std::tan(std::numbers::pi * f0 / sampleRate);
        double vh = std::pow(10.0, gainDb / 20);
        double vb = std::pow(vh, 0.4996667741545416);
        shelf.SetCoefficients(vh + vb * k / q + k * k, 2 * (k * k - vh), vh - vb * k / q + k * k, 1 + k / q + k * k,
                              2 * (k * k - 1), 1 - k / q + k * k);
    }
    {
        const double f0 = 38.13547087602444, q = 0.5003270373238773;
        double k = std::tan(std::numbers::pi * f0 / sampleRate);
        double a0 = 1 + k / q + k * k;
        // The numerator stays 1, -2, 1 as the standard gives it.
        lowCut.SetCoefficients(a0, -2 * a0, a0, a0,
                               2 * (k * k - 1), 1 - k / q + k * k);
    }
}

// Squared K-weighted samples, channels summed, one value per frame.
std::vector<double> WeightedEnergy(const Clip& clip) {
    size_t frames = clip.Frames();
    std::vector<double> energy(frames, 0.0);
    for (int ch = 0; ch < clip.channels; ++ch) {
        Biquad shelf, lowCut;
        KWeighting(clip.sampleRate, shelf, lowCut);
        for (size_t i = 0; i < frames; ++i) {
            double x = lowCut.Process(shelf.Process(clip.samples[i * static_cast<size_t>(clip.channels) + static_cast<size_t>(ch)]));
            energy[i] += x * x;
        }
    }
    return energy;
}

double ToLufs(double meanSquare) { return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : kSilenceLufs; }

// Mean square of every block starting a step apart; the last block starts
// where the clip's end still falls inside it.
std::vector<double> Blocks(const std::vector<double>& energy, size_t block, size_t step) {
    std::vector<double> prefix(energy.size() + 1, 0.0);
    for (size_t i = 0; i < energy.size(); ++i) prefix[i + 1] = prefix[i] + energy[i];
    std::vector<double> blocks;
    for (size_t start = 0; start < std::max<size_t>(energy.size(), 1); start += step) {
        size_t end = std::min(energy.size(), start + block);
        blocks.push_back((prefix[end] - prefix[start]) / static_cast<double>(block));
        if (start + block >= energy.size()) break;
    }
    return blocks;
}

}  // namespace

Loudness MeasureLoudness(const Clip& clip) {
    Loudness result;
    if (clip.Frames() == 0) return result;
    std::vector<double> energy = WeightedEnergy(clip);
    auto block = static_cast<size_t>(kBlockSeconds * clip.sampleRate);

    // The momentary maximum slides the block a millisecond at a time, so a
    // short sound is measured where it is, not where a step happens to fall.
    double loudest = 0;
    for (double ms : Blocks(energy, block, std::max<size_t>(1, static_cast<size_t>(clip.sampleRate / 1000))))
        loudest = std::max(loudest, ms);
    result.momentaryMax = ToLufs(loudest);

    std::vector<double> blocks = Blocks(energy, block, static_cast<size_t>(kBlockStepSeconds * clip.sampleRate));
    auto gatedMean = [&blocks](double gate) {
        double sum = 0;
        int n = 0;
        for (double ms : blocks)
            if (ToLufs(ms) > gate) {
                sum += ms;
                ++n;
            }
        return n ? sum / n : 0.0;
    };
    double ungated = gatedMean(kAbsoluteGate);
    if (ungated > 0) result.integrated = ToLufs(gatedMean(ToLufs(ungated) + kRelativeGate));
    return result;
}

double BlockLoudness(const Clip& clip, double seconds) {
    std::vector<double> energy = WeightedEnergy(clip);
    auto block = static_cast<size_t>(kBlockSeconds * clip.sampleRate);
    auto start = std::min(energy.size(), static_cast<size_t>(std::max(0.0, seconds) * clip.sampleRate));
    double sum = 0;
    for (size_t i = start; i < std::min(energy.size(), start + block); ++i) sum += energy[i];
    return ToLufs(sum / static_cast<double>(block));
}

}  // namespace synth
