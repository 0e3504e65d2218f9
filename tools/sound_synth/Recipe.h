#pragma once
// A sound recipe after loading: every time is in seconds and every pitch in Hz,
// whatever units the recipe file was written in.
#include <optional>
#include <string>
#include <vector>

namespace synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class FilterType { Lowpass, Highpass, Bandpass };
enum class SoundKind { Effect, Music };

struct Envelope {
    double attack = 0;   // seconds from silence to full level
    double decay = 0;    // seconds from full level down to sustain
    double sustain = 1;  // level held while the note is down, 0..1
    double release = 0;  // seconds from the note's end to silence
};

// The cutoff (or centre) glides from freq to freqTo over each note's length.
struct Filter {
    FilterType type = FilterType::Lowpass;
    double freq = 1000;
    double freqTo = 1000;
    double q = 0.707;
};

struct Echo {
    double delay = 0.25;  // seconds
    double feedback = 0.3;
    double mix = 0.3;
};

// rate in Hz; depth in cents for vibrato, 0..1 of the level for tremolo.
struct Modulation {
    double rate = 5;
    double depth = 0;
};

struct Note {
    double start = 0;
    double length = 0;   // how long the note is held; the release follows
    double pitch = 0;    // 0 for noise
    double pitchTo = 0;  // the pitch glides to this over the note's length
    double gain = 1;
};

struct Layer {
    Wave wave = Wave::Sine;
    double gain = 1;
    Envelope env;
    std::optional<Filter> filter;
    double pan = 0;     // -1 left .. 1 right; music only
    double detune = 0;  // cents
    std::optional<Modulation> vibrato;
    std::optional<Modulation> tremolo;
    std::optional<Echo> echo;
    std::vector<Note> notes;
};

struct Sound {
    SoundKind kind = SoundKind::Effect;
    int index = 0;
    std::string name;
    std::string file;    // the recipe it came from, for messages
    std::string where;   // its place in that file, e.g. "effects[3]"
    double seconds = 0;  // clip length; for music, one loop
    double barSeconds = 0;  // tunes: one bar
    // Tunes: how far (dB) the tune's loudness sits under the effects'.
    double belowEffectsDb = 7;
    std::vector<Layer> layers;
};

}  // namespace synth
