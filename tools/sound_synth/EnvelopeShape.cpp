/*
 * Computes a note's level from its age in seconds, as attack, decay and sustain while held, then
 * release.
 */
#include "tools/sound_synth/EnvelopeShape.h"

namespace synth {

// The release starts from the level actually reached, so a note let go during its attack does not
// jump.
EnvelopeShape::EnvelopeShape(const Envelope& env, double heldSeconds)
    : env_(env), held_(heldSeconds), releaseFrom_(HeldLevel(heldSeconds)) {}

double EnvelopeShape::HeldLevel(double t) const {
    if (t < env_.attack) {
        double x = t / env_.attack;
        return x * x * (3 - 2 * x);
    }
    t -= env_.attack;
    if (t < env_.decay) {
        double left = 1 - t / env_.decay;
        // Halfway through the decay to a sustain of 0.6 this gives 0.6 + 0.4 * 0.25 = 0.7.
        return env_.sustain + (1 - env_.sustain) * left * left;
    }
    return env_.sustain;
}

double EnvelopeShape::Level(double t) const {
    if (t < 0) return 0;
    if (t < held_) return HeldLevel(t);
    t -= held_;
    if (t >= env_.release) return 0;
    double left = 1 - t / env_.release;
    return releaseFrom_ * left * left;
}

}  // namespace synth
