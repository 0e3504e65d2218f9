/*
 * Renders one recipe sound to float samples. Notes are synthesised sample by sample into one mono
 * buffer per layer, the layer's echo runs over that buffer, and the layers are then mixed. An
 * effect is cut to its duration and faded out, while a tune is panned to stereo and its tail
 * wrapped round to the loop's start. Levels are normalised last, on the finished mix, so that
 * overlapping notes, echoes and wrapped tails all count.
 */
#include "tools/sound_synth/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sound_synth/Biquad.h"
#include "tools/sound_synth/EchoEffect.h"
#include "tools/sound_synth/EnvelopeShape.h"
#include "tools/sound_synth/Oscillator.h"

namespace synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kFilterRetuneEvery = 16;   // samples; fine enough for an audible glide
constexpr double kEffectEndFade = 0.01;  // seconds; an echo running past the end fades, not clicks

size_t ToFrames(double seconds, double sampleRate) {
    return static_cast<size_t>(std::llround(seconds * sampleRate));
}

// Moves by equal ratios, not equal steps, so a glide sounds even: from 200 to 800 it is at 400
// when progress is 0.5. When the two ends differ, from must not be zero, as it is the divisor.
double Glide(double from, double to, double progress) {
    return from == to ? from : from * std::pow(to / from, progress);
}

// Adds the note to out, growing it as needed, so notes may overlap and come in any order.
void RenderNote(const Layer& layer, const Note& note, uint32_t seed, double sampleRate,
                std::vector<float>& out) {
    Oscillator oscillator(layer.wave, sampleRate, seed);
    EnvelopeShape envelope(layer.env, note.length);
    Biquad filter;
    // Detune is in cents: 1200 doubles the frequency, -1200 halves it.
    double detune = std::pow(2.0, layer.detune / 1200);
    size_t begin = ToFrames(note.start, sampleRate);
    // The count follows the envelope's end, not note.length, so the envelope decides how long the
    // note rings.
    size_t count = static_cast<size_t>(std::ceil(envelope.EndSeconds() * sampleRate));
    if (out.size() < begin + count) out.resize(begin + count, 0.0f);

    for (size_t k = 0; k < count; ++k) {
        double t = static_cast<double>(k) / sampleRate;
        // Progress stops at 1 once the note's length is over, so whatever still rings holds
        // pitchTo. A zero-length note starts there and avoids the division.
        double progress = note.length > 0 ? std::min(t / note.length, 1.0) : 1.0;
        double frequency = Glide(note.pitch, note.pitchTo, progress) * detune;
        if (layer.vibrato) {
            frequency *=
                std::pow(2.0, layer.vibrato->depth / 1200 * std::sin(kTwoPi * layer.vibrato->rate * t));
        }
        double sample = oscillator.Next(frequency);
        if (layer.filter) {
            const Filter& f = *layer.filter;
            // The filter must be set before its first sample. After that only a gliding filter is
            // retuned, as a fixed one would get the same settings again.
            if (k == 0 || (f.freq != f.freqTo && k % kFilterRetuneEvery == 0)) {
                filter.Set(f.type, Glide(f.freq, f.freqTo, progress), f.q, sampleRate);
            }
            sample = filter.Process(sample);
        }
        double level = envelope.Level(t) * note.gain * layer.gain;
        if (layer.tremolo) {
            // The factor starts at 1 and dips to 1 - depth half a cycle later: a depth of 0.4
            // swings between 1 and 0.6.
            level *= 1 - layer.tremolo->depth * (0.5 - 0.5 * std::cos(kTwoPi * layer.tremolo->rate * t));
        }
        out[begin + k] += static_cast<float>(sample * level);
    }
}

// Noise differs per sound, layer and note, yet is the same on every build.
uint32_t NoiseSeed(const Sound& sound, size_t layer, size_t note) {
    // Doubling the index leaves the lowest bit for the kind, so effect 3 (6) and tune 3 (7) get
    // different noise.
    uint32_t kind = sound.kind == SoundKind::Music ? 1u : 0u;
    return (static_cast<uint32_t>(sound.index) * 2u + kind) * 1000003u +
           static_cast<uint32_t>(layer) * 7919u + static_cast<uint32_t>(note);
}

std::vector<float> RenderLayer(const Sound& sound, size_t layerIndex, double sampleRate) {
    const Layer& layer = sound.layers[layerIndex];
    std::vector<float> out;
    for (size_t n = 0; n < layer.notes.size(); ++n) {
        RenderNote(layer, layer.notes[n], NoiseSeed(sound, layerIndex, n), sampleRate, out);
    }
    // Echo waits until all notes are in, so it runs once over the whole layer.
    if (layer.echo) ApplyEcho(out, *layer.echo, sampleRate);
    return out;
}

Clip RenderEffect(const Sound& sound) {
    Clip clip;
    clip.channels = 1;
    clip.samples.assign(ToFrames(sound.seconds, clip.sampleRate), 0.0f);
    for (size_t l = 0; l < sound.layers.size(); ++l) {
        std::vector<float> layer = RenderLayer(sound, l, clip.sampleRate);
        size_t n = std::min(layer.size(), clip.samples.size());
        for (size_t i = 0; i < n; ++i) clip.samples[i] += layer[i];
    }
    // The last sample is multiplied by 0 and earlier ones by ever more. A clip shorter than the
    // fade is faded over its whole length, and an empty one skips the loop.
    size_t fade = std::min(clip.samples.size(), ToFrames(kEffectEndFade, clip.sampleRate));
    for (size_t i = 0; i < fade; ++i) {
        clip.samples[clip.samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    return clip;
}

// Whatever rings past the loop's end (releases, echoes) is added back at its
// start, the way it would sound when the loop plays on: the last sample then
// runs straight into the first, and the loop seam cannot click.
Clip RenderMusic(const Sound& sound) {
    Clip clip;
    clip.channels = 2;
    // At least one frame, because the wrap below takes the remainder by this count.
    size_t frames = std::max<size_t>(1, ToFrames(sound.seconds, clip.sampleRate));
    clip.samples.assign(frames * 2, 0.0f);
    for (size_t l = 0; l < sound.layers.size(); ++l) {
        std::vector<float> layer = RenderLayer(sound, l, clip.sampleRate);
        // Constant-power pan keeps a voice equally loud wherever it sits.
        double angle = (sound.layers[l].pan + 1) * std::numbers::pi / 4;
        // Pan -1 gives angle 0, left only; pan 0 gives about 0.707 on both sides; pan 1 gives
        // right only.
        auto left = static_cast<float>(std::cos(angle));
        auto right = static_cast<float>(std::sin(angle));
        for (size_t i = 0; i < layer.size(); ++i) {
            // In a loop of 1000 frames, layer sample 1005 lands on frame 5. A tail longer than the
            // loop wraps more than once.
            size_t frame = i % frames;
            clip.samples[frame * 2] += layer[i] * left;
            clip.samples[frame * 2 + 1] += layer[i] * right;
        }
    }
    return clip;
}

}  // namespace

LevelTarget EffectLevels() { return LevelTarget{}; }

LevelTarget MusicLevels(const Sound& tune) {
    LevelTarget target;
    target.integrated = true;
    target.loudnessLufs = EffectLevels().loudnessLufs - tune.belowEffectsDb;
    return target;
}

Clip RenderSound(const Sound& sound) {
    bool music = sound.kind == SoundKind::Music;
    Clip clip = music ? RenderMusic(sound) : RenderEffect(sound);
    Normalise(clip, music ? MusicLevels(sound) : EffectLevels());
    return clip;
}

}  // namespace synth
