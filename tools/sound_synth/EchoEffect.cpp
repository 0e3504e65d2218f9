/*
 * Lengthens the buffer for the fading repeats, then mixes them in through a delay line.
 */
#include "tools/sound_synth/EchoEffect.h"

#include <algorithm>
#include <cmath>

namespace synth {

void ApplyEcho(std::vector<float>& samples, const Echo& echo, double sampleRate) {
    if (echo.mix <= 0 || samples.empty()) return;
    // At least one sample, since a delay of 0 would read a slot not yet written.
    auto delay = static_cast<size_t>(std::max(1.0, std::round(echo.delay * sampleRate)));
    // Solves mix * feedback^n = 1e-4 for n: with both at 0.5 that is 12.3, so 13 repeats.
    double repeats = echo.feedback > 0 ? std::ceil(std::log(1e-4 / echo.mix) / std::log(echo.feedback)) : 1;
    auto tail = static_cast<size_t>(std::clamp(repeats, 1.0, 200.0)) * delay;
    samples.resize(samples.size() + tail, 0.0f);

    // wet[i] holds what the delay line sends out at i: the input plus fed-back echoes.
    std::vector<double> line(samples.size(), 0.0);
    for (size_t i = 0; i < samples.size(); ++i) {
        double delayed = i >= delay ? line[i - delay] : 0.0;
        line[i] = samples[i] + echo.feedback * delayed;
        samples[i] = static_cast<float>(samples[i] + echo.mix * delayed);
    }
}

}  // namespace synth
