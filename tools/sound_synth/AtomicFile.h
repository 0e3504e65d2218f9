#pragma once
#include <filesystem>
#include <string_view>

namespace synth {

// Writes beside the target and renames over it, so a failed or interrupted
// build never leaves a half-written clip that the game would then load.
// Throws std::runtime_error naming the path.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace synth
