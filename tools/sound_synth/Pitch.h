#pragma once
#include <optional>
#include <string_view>

namespace synth {

// "A4" -> 440, "C#5", "Eb3"; equal temperament. Nothing for anything else.
std::optional<double> NoteNameToHz(std::string_view name);

}  // namespace synth
