#pragma once
// Reads sound recipes. A recipe file is a JSON object with an "effects" and/or
// a "music" array; see content/audio/README.md for the vocabulary. Effects are
// timed in seconds and mono; tunes are timed in beats, stereo and looped.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/sound_synth/Recipe.h"

namespace synth {

// Throws RecipeError naming fileName and the field at fault.
std::vector<Sound> LoadRecipeText(const std::string& fileName, const std::string& text);

// Every *.json in the folder, in name order. Throws RecipeError.
std::vector<Sound> LoadRecipeFolder(const std::filesystem::path& folder);

// The game addresses clips by index: effects 0..effectCount-1 and tunes
// 0..musicCount-1 must each have exactly one recipe. Throws RecipeError.
void CheckSoundSet(const std::vector<Sound>& sounds, int effectCount, int musicCount,
                   const std::string& folder);

}  // namespace synth
