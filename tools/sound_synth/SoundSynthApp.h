#pragma once
// The build step: every recipe in a folder becomes a WAV file, plus
// sounds.json, by which the game finds a clip from its index:
//   {"sampleRate": 44100, "sounds": [
//     {"index": 2, "kind": "sfx", "name": "brush_stroke", "file": "sfx_2.wav", "duration": 0.6}, ...]}
// kind is "sfx" or "music"; duration is in seconds (a tune's: one loop).
#include <filesystem>
#include <iosfwd>
#include <string>

#include "tools/sound_synth/Recipe.h"

namespace synth {

inline constexpr int kEffectCount = 39;
inline constexpr int kMusicCount = 2;

struct SynthOptions {
    std::filesystem::path recipes;
    std::filesystem::path out;
};

// "sfx_<index>.wav" or "music_<index>.wav".
std::string ClipFileName(const Sound& sound);

// Reads and checks every recipe before writing anything, so a bad recipe
// leaves the previous sounds in place. Returns 0, or 1 after writing the
// reason (file and field) to log.
int RunSoundSynth(const SynthOptions& options, std::ostream& log);

}  // namespace synth
