#pragma once
#include "tools/sound_synth/Clip.h"
#include "tools/sound_synth/Levels.h"
#include "tools/sound_synth/Recipe.h"

namespace synth {

// An effect becomes a mono clip of its duration, a tune a stereo loop whose
// last sample runs on into its first. Both come out normalised.
Clip RenderSound(const Sound& sound);

// The level targets RenderSound uses for effects and for a tune.
LevelTarget EffectLevels();
LevelTarget MusicLevels(const Sound& tune);

}  // namespace synth
