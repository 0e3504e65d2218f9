#pragma once
#include <vector>

#include "tools/sound_synth/Recipe.h"

namespace synth {

// Feedback delay. Grows the buffer by the echoes' tail (until they fall below
// -80 dB) so nothing is cut off; a tune folds that tail back into its head.
void ApplyEcho(std::vector<float>& samples, const Echo& echo, double sampleRate);

}  // namespace synth
