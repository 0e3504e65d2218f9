// Renders the game's sound recipes into WAV files at build time.
//   sound_synth --recipes content/audio --out build/content/sounds
#include <iostream>
#include <string_view>

#include "tools/sound_synth/SoundSynthApp.h"

int main(int argc, char** argv) {
    synth::SynthOptions options;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string_view flag = argv[i];
        if (flag == "--recipes") {
            options.recipes = argv[i + 1];
        } else if (flag == "--out") {
            options.out = argv[i + 1];
        } else {
            options.recipes.clear();
            break;
        }
    }
    if (argc != 5 || options.recipes.empty() || options.out.empty()) {
        std::cerr << "usage: sound_synth --recipes <folder of recipes> --out <folder for the clips>\n";
        return 2;
    }
    return synth::RunSoundSynth(options, std::cerr);
}
