/*
 * Turns recipe JSON into checked Sound values. LoadRecipeFolder hands each file's text to
 * LoadRecipeText, which works down from sounds to layers to notes, passing along a Timing that
 * converts beats to seconds as values are read. An object's known keys must all be read before
 * RejectUnknownKeys is called on it. A bad value ends the load with a RecipeError, so no partial
 * list is returned. CheckSoundSet is meant for the combined list, since it compares sounds across
 * files.
 */
#include "tools/sound_synth/RecipeLoader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/sound_synth/JsonFields.h"
#include "tools/sound_synth/Pitch.h"
#include "tools/sound_synth/RecipeError.h"
#include "tools/sound_synth/Sequence.h"

namespace synth {

namespace {

using nlohmann::json;

constexpr double kMaxFrequency = 20000;
// Bounds that keep a mistyped number from asking for gigabytes of samples.
constexpr double kMaxTuneSeconds = 300;
// Compared after conversion to seconds, because the delay of a tune is written in beats.
constexpr double kMaxEchoSeconds = 2;
// Seconds of tolerance in the length checks, so that rounding in the beat arithmetic does not
// refuse a note or sequence that ends exactly on the limit.
constexpr double kSlack = 1e-9;

// How a sound's times read: effects in seconds, tunes in beats.
struct Timing {
    bool music = false;
    // Stays 1 for effects, so the readers can multiply every time by it and leave seconds
    // unchanged.
    double secondsPerBeat = 1;
    double beatsPerBar = 4;
    double lengthSeconds = 0;
};

// Builds the path used in messages: "effects[3]" at the top, where path is empty, and
// "effects[3].layers[0]" below it.
std::string Indexed(const std::string& path, const char* key, size_t i) {
    return (path.empty() ? std::string(key) : path + "." + key) + "[" + std::to_string(i) + "]";
}

Wave ReadWave(const JsonFields& fields) {
    static const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},
                                                       {"triangle", Wave::Triangle},
                                                       {"square", Wave::Square},
                                                       {"saw", Wave::Saw},
                                                       {"noise", Wave::Noise}};
    std::string name = fields.String("wave");
    auto it = kWaves.find(name);
    // Fail does not return, so the iterator is valid wherever it is dereferenced below.
    if (it == kWaves.end()) {
        fields.Fail("wave",
                    "unknown oscillator '" + name + "' (expected sine, triangle, square, saw or noise)");
    }
    return it->second;
}

Envelope ReadEnvelope(const JsonFields& fields) {
    Envelope env;
    env.attack = fields.Number("attack", 0, 10);
    env.decay = fields.Number("decay", 0, 10);
    env.sustain = fields.Number("sustain", 0, 1);
    env.release = fields.Number("release", 0, 10);
    fields.RejectUnknownKeys();
    return env;
}

Filter ReadFilter(const JsonFields& fields) {
    static const std::map<std::string, FilterType> kTypes = {{"lowpass", FilterType::Lowpass},
                                                             {"highpass", FilterType::Highpass},
                                                             {"bandpass", FilterType::Bandpass}};
    Filter filter;
    std::string type = fields.String("type");
    auto it = kTypes.find(type);
    if (it == kTypes.end())
        fields.Fail("type", "unknown filter '" + type + "' (expected lowpass, highpass or bandpass)");
    filter.type = it->second;
    filter.freq = fields.Number("freq", 20, kMaxFrequency);
    // Without "to" the glide ends where it starts, so the cutoff stays put.
    filter.freqTo = fields.NumberOr("to", filter.freq, 20, kMaxFrequency);
    filter.q = fields.NumberOr("q", 0.707, 0.1, 30);
    fields.RejectUnknownKeys();
    return filter;
}

// The depth limit comes from the caller because its unit differs: cents for vibrato, a share of
// the level for tremolo.
Modulation ReadModulation(const JsonFields& fields, double maxDepth) {
    Modulation modulation;
    modulation.rate = fields.Number("rate", 0.1, 40);
    modulation.depth = fields.Number("depth", 0, maxDepth);
    fields.RejectUnknownKeys();
    return modulation;
}

Echo ReadEcho(const JsonFields& fields, const Timing& timing) {
    Echo echo;
    // The range applies to the number as written, the limit below to real time: 4 beats are 2 s at
    // tempo 120 and pass, but 4 s at tempo 60 and fail.
    echo.delay = fields.Number("delay", 0.01, 4) * timing.secondsPerBeat;
    if (echo.delay > kMaxEchoSeconds) {
        std::ostringstream message;
        message << "echoes " << echo.delay << " s apart; at most " << kMaxEchoSeconds << " s";
        fields.Fail("delay", message.str());
    }
    echo.feedback = fields.Number("feedback", 0, 0.9);
    echo.mix = fields.Number("mix", 0, 1);
    fields.RejectUnknownKeys();
    return echo;
}

// Looks at the raw value first, since a pitch may be text or a number. The range in Hz applies to
// numbers only; names are bounded by the octaves NoteNameToHz accepts.
double ReadPitch(const JsonFields& fields, const char* key) {
    const json& value = fields.Value(key);
    if (value.is_string()) {
        std::optional<double> hz = NoteNameToHz(value.get<std::string>());
        if (!hz)
            fields.Fail(key, "'" + value.get<std::string>() + "' is not a note name like C4, F#3 or Bb5");
        return *hz;
    }
    if (value.is_number()) return fields.Number(key, 20, kMaxFrequency);
    fields.Fail(key, "expected a note name or a frequency in Hz, got " + JsonTypeName(value));
}

Note ReadNote(const JsonFields& fields, Wave wave, const Timing& timing) {
    Note note;
    // "at" and "len" are beats in a tune and seconds in an effect; from here on the note holds
    // seconds.
    note.start = fields.Number("at", 0, 1000) * timing.secondsPerBeat;
    note.length = fields.Number("len", 0.001, 1000) * timing.secondsPerBeat;
    note.gain = fields.NumberOr("gain", 1, 0, 4);
    // Noise refuses both pitch keys with a message that points to the filter, and its note keeps
    // pitch 0.
    if (wave == Wave::Noise) {
        if (fields.Has("pitch")) fields.Fail("pitch", "noise has no pitch; shape it with a filter");
        if (fields.Has("to")) fields.Fail("to", "noise has no pitch; sweep the filter instead");
    } else {
        note.pitch = ReadPitch(fields, "pitch");
        note.pitchTo = fields.Has("to") ? ReadPitch(fields, "to") : note.pitch;
    }
    fields.RejectUnknownKeys();
    return note;
}

void ReadNotes(const JsonFields& fields, Layer& layer, const Timing& timing) {
    // These keys are read by ReadSequence only, so beside a list of notes they would have no
    // effect.
    for (const char* key : {"gate", "start", "repeat"}) {
        if (fields.Has(key)) fields.Fail(key, "only used with a sequence");
    }
    const json& notes = fields.Array("notes");
    for (size_t i = 0; i < notes.size(); ++i) {
        // The layer's wave must already be set, because ReadNote decides by it whether a pitch is
        // required or refused.
        layer.notes.push_back(ReadNote(
            JsonFields(notes[i], Indexed(fields.path(), "notes", i), fields.file()), layer.wave, timing));
    }
}

// Expands the sequence text into plain notes, one copy per repeat, so later steps need not know
// how a layer was written.
void ReadSequence(const JsonFields& fields, Layer& layer, const Timing& timing) {
    if (!timing.music) fields.Fail("sequence", "only tunes use sequences; effects list their notes");
    Sequence sequence;
    try {
        sequence = ParseSequence(fields.String("sequence"), timing.beatsPerBar);
    } catch (const std::invalid_argument& error) {
        fields.Fail("sequence", error.what());
    }
    // The gate shortens only how long a note is held, not when the next one starts: a 1 beat step
    // at gate 0.5 sounds for half a beat before its release.
    double gate = fields.NumberOr("gate", 1, 0.05, 1);
    double startBeat = fields.NumberOr("start", 0, 0, 10000);
    int repeat = fields.IntegerOr("repeat", 1, 1, 1000);
    for (int r = 0; r < repeat; ++r) {
        for (const SequenceNote& step : sequence.notes) {
            // A step without pitches is an 'x' hit. Hits and noise must go together, so the step
            // is refused when just one of the two is true.
            bool hit = step.pitches.empty();
            if (hit != (layer.wave == Wave::Noise)) {
                fields.Fail("sequence", hit ? "'x' hits are for noise; give this voice pitches"
                                            : "noise has no pitch; write its hits as 'x'");
            }
            Note note;
            // With a 4 beat sequence starting at beat 8, the step at beat 1.5 of the second pass
            // (r = 1) falls on 8 + 4 + 1.5 = 13.5, which is 6.75 s at tempo 120.
            note.start = (startBeat + r * sequence.beats + step.beat) * timing.secondsPerBeat;
            note.length = step.beats * gate * timing.secondsPerBeat;
            if (hit) {
                layer.notes.push_back(note);
            }
            // A chord becomes one note per pitch with the same start and length. Equal pitch and
            // pitchTo mean no glide. For a hit the list is empty and nothing more is added.
            for (double pitch : step.pitches) {
                note.pitch = note.pitchTo = pitch;
                layer.notes.push_back(note);
            }
        }
    }
    // Measures the whole pattern and not just its last note. In a tune of 16 beats, a 4 beat
    // sequence from beat 0 fits four times; a fifth pass makes 20 beats and fails.
    double endSeconds = (startBeat + repeat * sequence.beats) * timing.secondsPerBeat;
    if (endSeconds > timing.lengthSeconds + kSlack) {
        std::ostringstream message;
        message << "runs " << (startBeat + repeat * sequence.beats) << " beats, longer than the tune's "
                << timing.lengthSeconds / timing.secondsPerBeat << " beats";
        fields.Fail("sequence", message.str());
    }
}

// A note cut off by the end of an effect would click; a note starting after
// the end of a loop, or outlasting it, would fold back over notes its author
// meant to hear alone.
void CheckNotesFit(const JsonFields& fields, const Layer& layer, const Timing& timing, bool fromSequence) {
    const char* key = fromSequence ? "sequence" : "notes";
    // For a sequence the index in the message counts expanded notes, with every repeat and chord
    // pitch included, not steps of the text.
    for (size_t i = 0; i < layer.notes.size(); ++i) {
        const Note& note = layer.notes[i];
        // Only the hold and the release count; an echo's tail is not part of this check.
        double sounding = note.length + layer.env.release;
        // A tune's note need only start inside the loop, so in an 8 s loop a note at 7.5 s may
        // sound for 1 s. An effect's note must also end in time: with a duration of 0.5 s, a start
        // at 0.3, a hold of 0.15 and a release of 0.1 reach 0.55 and fail.
        double end = timing.music ? note.start : note.start + sounding;
        bool tooLong = timing.music && sounding > timing.lengthSeconds + kSlack;
        if (end > timing.lengthSeconds + kSlack || tooLong) {
            std::ostringstream message;
            if (timing.music) {
                message << "note " << i
                        << (tooLong ? " with its release lasts longer than the loop"
                                    : " starts after the loop's end");
            } else {
                message << "note " << i << " ends at " << end << " s (held " << note.length << " s, released "
                        << layer.env.release << " s), after the effect's " << timing.lengthSeconds << " s";
            }
            fields.Fail(key, message.str());
        }
    }
}

// The order matters: the wave comes before the notes, which are checked against it, and the
// envelope is in seconds before CheckNotesFit adds its release to each note.
Layer ReadLayer(const JsonFields& fields, const Timing& timing) {
    Layer layer;
    layer.wave = ReadWave(fields);
    layer.gain = fields.NumberOr("gain", 1, 0, 4);
    layer.env = ReadEnvelope(fields.Object("env"));
    // The limits in ReadEnvelope have been applied to the written numbers, so in a tune they are
    // limits in beats. Sustain is a level and is not scaled.
    if (timing.music) {
        // Envelope times of a tune read in beats like everything else in it.
        layer.env.attack *= timing.secondsPerBeat;
        layer.env.decay *= timing.secondsPerBeat;
        layer.env.release *= timing.secondsPerBeat;
    }
    if (fields.Has("filter")) layer.filter = ReadFilter(fields.Object("filter"));
    if (fields.Has("pan")) {
        if (!timing.music) fields.Fail("pan", "effects are mono; only tunes are panned");
        layer.pan = fields.Number("pan", -1, 1);
    }
    layer.detune = fields.NumberOr("detune", 0, -1200, 1200);
    if (fields.Has("vibrato")) layer.vibrato = ReadModulation(fields.Object("vibrato"), 1200);
    if (fields.Has("tremolo")) layer.tremolo = ReadModulation(fields.Object("tremolo"), 1);
    if (fields.Has("echo")) layer.echo = ReadEcho(fields.Object("echo"), timing);

    bool hasNotes = fields.Has("notes");
    bool hasSequence = fields.Has("sequence");
    // Equal flags mean both keys or neither, so one test refuses both cases.
    if (hasNotes == hasSequence) fields.Fail("notes", "give either notes or a sequence");
    if (hasNotes) {
        ReadNotes(fields, layer, timing);
    } else {
        ReadSequence(fields, layer, timing);
    }
    CheckNotesFit(fields, layer, timing, hasSequence);
    fields.RejectUnknownKeys();
    return layer;
}

std::string ReadName(const JsonFields& fields) {
    std::string name = fields.String("name");
    // The test for an empty name is needed because all_of is true for an empty range. Comparing
    // characters directly keeps the result independent of the locale.
    bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
    if (!plain) fields.Fail("name", "'" + name + "' must be lower-case letters, digits and '_'");
    return name;
}

Sound ReadSound(const JsonFields& fields, SoundKind kind) {
    Sound sound;
    sound.kind = kind;
    sound.file = fields.file();
    sound.where = fields.path();
    sound.index = fields.Integer("index", 0, 9999);
    sound.name = ReadName(fields);
    // The text is dropped; reading it checks its type and marks the key as known for
    // RejectUnknownKeys.
    if (fields.Has("about")) fields.String("about");  // a note for the reader

    // Must be complete before the layers are read, as they convert and check their times with it.
    Timing timing;
    if (kind == SoundKind::Music) {
        timing.music = true;
        // Tempo is beats per minute: 120 gives 0.5 s per beat, so 4 bars of 4 beats last 8 s.
        timing.secondsPerBeat = 60.0 / fields.Number("tempo", 20, 300);
        timing.beatsPerBar = fields.IntegerOr("beatsPerBar", 4, 1, 16);
        sound.belowEffectsDb = fields.NumberOr("belowEffects", sound.belowEffectsDb, 6, 8);
        timing.lengthSeconds = fields.Integer("bars", 1, 512) * timing.beatsPerBar * timing.secondsPerBeat;
        // The limit on bars alone is not enough, since the length also depends on tempo and bar
        // size: 512 bars of 4 beats at tempo 120 would run 1024 s.
        if (timing.lengthSeconds > kMaxTuneSeconds) {
            fields.Fail("bars", "the tune would run " + std::to_string(std::lround(timing.lengthSeconds)) +
                                    " s; at most " + std::to_string(std::lround(kMaxTuneSeconds)) + " s");
        }
    } else {
        timing.lengthSeconds = fields.Number("duration", 0.01, 60);
    }
    sound.seconds = timing.lengthSeconds;
    if (timing.music) sound.barSeconds = timing.beatsPerBar * timing.secondsPerBeat;

    const json& layers = fields.Array("layers");
    for (size_t i = 0; i < layers.size(); ++i) {
        sound.layers.push_back(
            ReadLayer(JsonFields(layers[i], Indexed(fields.path(), "layers", i), fields.file()), timing));
    }
    fields.RejectUnknownKeys();
    return sound;
}

// A file may leave out either list, but one that is present must be a non-empty array. Sounds are
// appended, so effects and tunes share one vector.
void ReadSounds(const JsonFields& top, const char* key, SoundKind kind, std::vector<Sound>& sounds) {
    if (!top.Has(key)) return;
    const json& list = top.Array(key);
    for (size_t i = 0; i < list.size(); ++i) {
        sounds.push_back(ReadSound(JsonFields(list[i], Indexed("", key, i), top.file()), kind));
    }
}

const char* KindName(SoundKind kind) {
    return kind == SoundKind::Effect ? "effect" : "tune";
}

}  // namespace

std::vector<Sound> LoadRecipeText(const std::string& fileName, const std::string& text) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::exception& error) {
        throw RecipeError(fileName, "", std::string("not valid JSON: ") + error.what());
    }
    // JsonFields keeps references to the document and the file name, so both must outlive it and
    // every reader made from it. The sounds hold their own copies of the strings and can be
    // returned.
    JsonFields top(document, "", fileName);
    std::vector<Sound> sounds;
    ReadSounds(top, "effects", SoundKind::Effect, sounds);
    ReadSounds(top, "music", SoundKind::Music, sounds);
    // Comes before the test for an empty result, so a misspelt top-level key is reported by its
    // name.
    top.RejectUnknownKeys();
    // Since Array refuses an empty list, this happens only when both keys are absent.
    if (sounds.empty()) throw RecipeError(fileName, "", "holds neither \"effects\" nor \"music\"");
    return sounds;
}

std::vector<Sound> LoadRecipeFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // Subfolders are not searched. If the folder cannot be opened the iterator equals the end, the
    // loop is skipped, and the error is raised after it.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (error) throw RecipeError(folder.string(), "", "cannot list the folder: " + error.message());
    // Directory order is unspecified; sorting gives the same order of sounds, and the same first
    // error, on each run.
    std::sort(files.begin(), files.end());

    std::vector<Sound> sounds;
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw RecipeError(path.string(), "", "cannot read the file");
        std::ostringstream text;
        text << in.rdbuf();
        std::vector<Sound> loaded = LoadRecipeText(path.string(), text.str());
        // Moves the sounds, layers and notes included, rather than copying them; loaded is not
        // used again.
        sounds.insert(sounds.end(), std::make_move_iterator(loaded.begin()),
                      std::make_move_iterator(loaded.end()));
    }
    return sounds;
}

// Passes only if each index from 0 to count - 1 is defined exactly once for its kind. It throws at
// the first problem found, and reports missing sounds last.
void CheckSoundSet(const std::vector<Sound>& sounds, int effectCount, int musicCount,
                   const std::string& folder) {
    // The kind is part of the key, so effect 3 and tune 3 do not clash. The pointers stay valid
    // because the vector is not changed here.
    std::map<std::pair<SoundKind, int>, const Sound*> seen;
    for (const Sound& sound : sounds) {
        int count = sound.kind == SoundKind::Effect ? effectCount : musicCount;
        // Negative indexes need no test for loaded sounds, as ReadSound accepts only 0 to 9999.
        if (sound.index >= count) {
            throw RecipeError(sound.file, sound.where + ".index",
                              std::string(KindName(sound.kind)) + " index " + std::to_string(sound.index) +
                                  " is beyond the last one the game uses (" + std::to_string(count - 1) +
                                  ")");
        }
        // emplace keeps the earlier entry when the key exists, so the message can name where the
        // sound was first defined.
        auto [it, inserted] = seen.emplace(std::pair{sound.kind, sound.index}, &sound);
        if (!inserted) {
            throw RecipeError(sound.file, sound.where + ".index",
                              std::string(KindName(sound.kind)) + " " + std::to_string(sound.index) +
                                  " is already defined in " + it->second->file + " (" + it->second->where +
                                  ")");
        }
    }
    // A gap belongs to no recipe file, so the error names the folder and leaves the field empty.
    // Effects are searched first, each kind from index 0 up.
    for (SoundKind kind : {SoundKind::Effect, SoundKind::Music}) {
        int count = kind == SoundKind::Effect ? effectCount : musicCount;
        for (int index = 0; index < count; ++index) {
            if (!seen.contains({kind, index})) {
                throw RecipeError(
                    folder, "", "no recipe for " + std::string(KindName(kind)) + " " + std::to_string(index));
            }
        }
    }
}

}  // namespace synth
