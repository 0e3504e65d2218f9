/*
 * Finds a clip's peak and loudness, then scales its samples by one gain that brings it as near the
 * target loudness as the peak ceiling allows.
 */
#include "tools/sound_synth/Levels.h"

#include <algorithm>
#include <cmath>

namespace synth {

Levels MeasureLevels(const Clip& clip) {
    Levels levels;
    double peak = 0;
    for (float s : clip.samples) peak = std::max(peak, static_cast<double>(std::abs(s)));
    levels.peakDb = peak > 0 ? 20 * std::log10(peak) : -200;
    levels.loudness = MeasureLoudness(clip);
    return levels;
}

void Normalise(Clip& clip, const LevelTarget& target) {
    Levels levels = MeasureLevels(clip);
    double loudness = target.integrated ? levels.loudness.integrated : levels.loudness.momentaryMax;
    if (levels.peakDb <= -200 || loudness <= kSilenceLufs) return;  // silence stays silence
    // Both terms are dB still to go, and the smaller wins: at -20 LUFS with a -4 dB peak, the
    // default target asks for +3 but the ceiling allows +1.
    double gainDb = std::min(target.loudnessLufs - loudness, target.ceilingDb - levels.peakDb);
    auto gain = static_cast<float>(std::pow(10.0, gainDb / 20));
    for (float& s : clip.samples) s *= gain;
}

}  // namespace synth
