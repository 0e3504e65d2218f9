#pragma once
#include <filesystem>
#include <string>

#include "tools/sound_synth/Clip.h"

namespace synth {

// 16-bit PCM WAV bytes of a clip; samples beyond -1..1 are clamped.
std::string EncodeWav(const Clip& clip);

// Throws std::runtime_error when the file cannot be written.
void WriteWav(const std::filesystem::path& path, const Clip& clip);

}  // namespace synth
