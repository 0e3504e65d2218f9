/*
 * Turns a note name into a frequency through its MIDI number, and returns nothing unless the whole
 * text is a letter, an optional # or b, and an octave from 0 to 9.
 */
#include "tools/sound_synth/Pitch.h"

#include <charconv>
#include <cmath>

namespace synth {

std::optional<double> NoteNameToHz(std::string_view name) {
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = kSemitoneOfLetter[name[0] - 'A'];
    size_t pos = 1;
    if (name[pos] == '#') {
        ++semitone;
        ++pos;
    } else if (name[pos] == 'b') {
        --semitone;
        ++pos;
    }
    int octave = 0;
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(name.data() + pos, end, octave);
    if (ec != std::errc() || ptr != end || pos == name.size() || octave < 0 || octave > 9)
        return std::nullopt;
    // A4 gives 12 * 5 + 9 = 69, hence 440 Hz; Cb4 gives 60 - 1 = 59, the same as B3.
    int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace synth
