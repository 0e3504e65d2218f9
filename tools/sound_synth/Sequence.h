#pragma once
// The compact note notation of the tunes, in beats:
//   "C4+E4+G4:4 | A3:2 r:1 x:0.5 E4:0.5 |"
// A token is pitch[:beats] (1 beat when left out); '+' joins a chord, "r" is
// a rest, "x" an unpitched hit for noise voices. Bar lines are optional, but
// where they are used every bar must add up to the bar's beats: a miscounted
// bar would shift everything after it.
#include <string_view>
#include <vector>

namespace synth {

struct SequenceNote {
    double beat = 0;              // start, from the sequence's start
    double beats = 1;             // length
    std::vector<double> pitches;  // Hz; empty for a hit
};

struct Sequence {
    std::vector<SequenceNote> notes;
    double beats = 0;  // total length, rests included
};

// Throws std::invalid_argument naming the token or bar at fault.
Sequence ParseSequence(std::string_view text, double beatsPerBar);

}  // namespace synth
