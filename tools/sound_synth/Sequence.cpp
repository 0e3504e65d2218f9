/*
 * Parses the note notation in a single pass. The text is split at bar lines, each bar into words,
 * and each word into a pitch part and an optional length. The running total sequence.beats is both
 * the start of the next note and, at the end, the length of the whole sequence, so every token has
 * to advance it, rests included. Errors leave as std::invalid_argument, with no partial result.
 */
#include "tools/sound_synth/Sequence.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/sound_synth/Pitch.h"

namespace synth {

namespace {

// Keeps empty parts: "a|" gives "a" and "", and an empty text gives one empty part. The views
// point into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
        size_t end = pos;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
        // Trailing white space leaves an empty word here, which is dropped.
        if (end > pos) words.push_back(text.substr(pos, end - pos));
        pos = end;
    }
    return words;
}

[[noreturn]] void BadToken(std::string_view token, const std::string& why) {
    std::ostringstream message;  // not string concatenation: GCC 12 -O3 warns falsely about it
    message << "token '" << token << "': " << why;
    throw std::invalid_argument(message.str());
}

double ParseBeats(std::string_view token, std::string_view text) {
    double beats = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), beats);
    // The number must fill the whole text, so "2x" fails. Writing !(beats > 0) instead of beats <=
    // 0 also turns away NaN, which from_chars can read.
    if (ec != std::errc() || ptr != text.data() + text.size() || !(beats > 0) || beats > 1000) {
        BadToken(token, "the length after ':' must be a positive number of beats");
    }
    return beats;
}

}  // namespace

Sequence ParseSequence(std::string_view text, double beatsPerBar) {
    Sequence sequence;
    std::vector<std::string_view> bars = Split(text, '|');
    int barNumber = 0;
    for (std::string_view bar : bars) {
        std::vector<std::string_view> tokens = Words(bar);
        // Empty bars, such as the one after a closing '|', are neither counted nor checked.
        if (tokens.empty()) continue;
        ++barNumber;
        double barStart = sequence.beats;
        for (std::string_view token : tokens) {
            size_t colon = token.find(':');
            // Without a colon the position is npos, and substr then takes the whole token.
            std::string_view pitchText = token.substr(0, colon);
            double beats = colon == std::string_view::npos ? 1.0 : ParseBeats(token, token.substr(colon + 1));
            SequenceNote note{sequence.beats, beats, {}};
            if (pitchText != "r" && pitchText != "x") {
                // A stray '+' as in "C4+" yields an empty name, which goes through the same lookup
                // as the others.
                for (std::string_view name : Split(pitchText, '+')) {
                    std::optional<double> hz = NoteNameToHz(name);
                    if (!hz) {
                        std::ostringstream why;
                        why << "'" << name << "' is not a note name like C4, F#3 or Bb5";
                        BadToken(token, why.str());
                    }
                    note.pitches.push_back(*hz);
                }
            }
            // A rest adds no note but still takes up time below; an "x" is stored with no pitches.
            if (pitchText != "r") sequence.notes.push_back(std::move(note));
            sequence.beats += beats;
        }
        double barBeats = sequence.beats - barStart;
        // One '|' anywhere turns the check on for every bar that has tokens, a short first or last
        // one included. With 4 beats to the bar, "A3:2 r:1 x:0.5 E4:0.5" passes as 2 + 1 + 0.5 +
        // 0.5. The tolerance absorbs rounding in sums of fractions such as 0.1.
        if (bars.size() > 1 && std::abs(barBeats - beatsPerBar) > 1e-9) {
            std::ostringstream message;
            message << "bar " << barNumber << " has " << barBeats << " beats, expected " << beatsPerBar;
            throw std::invalid_argument(message.str());
        }
    }
    // Text that is empty or holds only rests ends up here.
    if (sequence.notes.empty()) throw std::invalid_argument("has no notes");
    return sequence;
}

}  // namespace synth
