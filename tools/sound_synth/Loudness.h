#pragma once
// Loudness as listeners hear it, the broadcast way: K-weighting (a head
// shelf and a low cut), mean square over 400 ms blocks, in LUFS. Effects are
// compared by their loudest block (momentary maximum; a click shorter than a
// block counts with the silence around it, as it is heard), tunes by their
// gated integrated loudness.
#include "tools/sound_synth/Clip.h"

namespace synth {

inline constexpr double kSilenceLufs = -200;

struct Loudness {
    double momentaryMax = kSilenceLufs;
    double integrated = kSilenceLufs;
};

Loudness MeasureLoudness(const Clip& clip);

// Momentary loudness of the 400 ms block starting at `seconds` (padded with
// silence past the end).
double BlockLoudness(const Clip& clip, double seconds);

}  // namespace synth
