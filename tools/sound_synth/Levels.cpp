#include "tools/sound_synth/Levels.h"

#include <algorithm>
#include <cmath>

#include "tools/sound_synth/Biquad.h"

namespace synth {

namespace {

double ToDb(double amplitude) {
    return amplitude > 0 ? 20 * std::log10(amplitude) : -200;
}

double PeakOf(const Clip& clip) {
    double peak = 0;
    for (float s : clip.samples) peak = std::max(peak, static_cast<double>(std::abs(s)));
    return peak;
}

}  // namespace

Levels MeasureLevels(const Clip& clip) {
    Levels levels;
    levels.peakDb = ToDb(PeakOf(clip));
    size_t frames = clip.Frames();
    if (frames == 0) return levels;

    // Energy per frame, all channels together, through the weighting.
    std::vector<double> energy(frames, 0.0);
    for (int ch = 0; ch < clip.channels; ++ch) {
        Biquad lowCut;
        Biquad presence;
        lowCut.Set(FilterType::Highpass, 60, 0.5, clip.sampleRate);
        presence.SetHighShelf(1500, 0.707, 4, clip.sampleRate);
        for (size_t i = 0; i < frames; ++i) {
            double x = presence.Process(lowCut.Process(clip.samples[i * clip.channels + ch]));
            energy[i] += x * x;
        }
    }
    size_t window = std::min(frames, static_cast<size_t>(clip.sampleRate / 10));
    double sum = 0;
    double loudest = 0;
    for (size_t i = 0; i < frames; ++i) {
        sum += energy[i];
        if (i >= window) sum -= energy[i - window];
        if (i + 1 >= window) loudest = std::max(loudest, sum / static_cast<double>(window));
    }
    levels.loudnessDb = loudest > 0 ? 10 * std::log10(loudest) : -200;
    return levels;
}

void Normalise(Clip& clip, const LevelTarget& target) {
    Levels levels = MeasureLevels(clip);
    if (levels.peakDb <= -200) return;  // silence stays silence
    double gainDb = target.peakDb - levels.peakDb;
    if (target.matchLoudness) {
        double loudGainDb = target.loudnessDb - levels.loudnessDb;
        gainDb = std::clamp(loudGainDb, gainDb - target.maxCutDb, gainDb);
    }
    auto gain = static_cast<float>(std::pow(10.0, gainDb / 20));
    for (float& s : clip.samples) s *= gain;
}

}  // namespace synth
