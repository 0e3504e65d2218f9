#pragma once
#include "tools/sound_synth/Clip.h"
#include "tools/sound_synth/Loudness.h"

namespace synth {

struct Levels {
    double peakDb = -200;
    Loudness loudness;
};

Levels MeasureLevels(const Clip& clip);

struct LevelTarget {
    // Effects are matched by their loudest 400 ms (momentary maximum), tunes
    // by their integrated loudness, so a tune sits under the effects it plays with.
    bool integrated = false;
    double loudnessLufs = -17;
    // No sample goes above this: a sound too sparse to reach the loudness at
    // this peak stays quieter (the level tests then name it).
    double ceilingDb = -3;
};

// One gain for the whole clip: the shape of the sound (and a loop's seam) is kept.
void Normalise(Clip& clip, const LevelTarget& target);

}  // namespace synth
