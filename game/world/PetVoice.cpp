#include "game/world/PetVoice.h"

#include <cmath>

namespace game {

float PetVoicePitch(const std::string& skinName) {
    // Two semitones apart: far enough to tell apart, close enough to stay a voice.
    struct Voice {
        const char* kind;
        int semitones;
    };
    static constexpr Voice kVoices[] = {{"bear", -5}, {"panda", -3}, {"dog", -1},
                                        {"fox", 1},   {"cat", 3},    {"bunny", 5}};
    for (const Voice& voice : kVoices)
        if (skinName == voice.kind) return static_cast<float>(std::pow(2.0, voice.semitones / 12.0));
    return 1;
}

}  // namespace game
