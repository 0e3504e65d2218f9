#pragma once
#include "tools/sound_synth/Clip.h"

namespace synth {

struct Levels {
    double peakDb = -200;
    // Loudest 100 ms of the clip, as mean square through a rough ear weighting
    // (less bass, a little more presence), in dB. Comparable between clips,
    // which is all the normaliser needs.
    double loudnessDb = -200;
};

Levels MeasureLevels(const Clip& clip);

struct LevelTarget {
    double peakDb = -3;
    // Effects aim at the same loudness; tunes only at the peak.
    bool matchLoudness = true;
    double loudnessDb = -12;
    // Dense sounds (a hiss) are turned down below the peak target by at most
    // this much, so every clip keeps a healthy level.
    double maxCutDb = 3;
};

// One gain for the whole clip: the shape of the sound (and a loop's seam) is kept.
void Normalise(Clip& clip, const LevelTarget& target);

}  // namespace synth
