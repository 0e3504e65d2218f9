/*
 * Runs the build step from recipes to clips: load, check the set, then render and write the sounds
 * one at a time while collecting their index entries, and write the index at the end. Exceptions
 * derived from std::exception become a log line and exit code 1.
 */
#include "tools/sound_synth/SoundSynthApp.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

#include "tools/sound_synth/AtomicFile.h"
#include "tools/sound_synth/RecipeLoader.h"
#include "tools/sound_synth/Renderer.h"
#include "tools/sound_synth/WavWriter.h"

namespace synth {

namespace {
// Used for both the file name and the index entry, so the two agree.
const char* KindKey(SoundKind kind) {
    return kind == SoundKind::Effect ? "sfx" : "music";
}
}  // namespace

std::string ClipFileName(const Sound& sound) {
    return std::string(KindKey(sound.kind)) + "_" + std::to_string(sound.index) + ".wav";
}

int RunSoundSynth(const SynthOptions& options, std::ostream& log) {
    try {
        std::vector<Sound> sounds = LoadRecipeFolder(options.recipes);
        // Has to come before the first write, so that an incomplete set changes nothing in the
        // output folder.
        CheckSoundSet(sounds, kEffectCount, kMusicCount, options.recipes.string());
        std::filesystem::create_directories(options.out);

        nlohmann::json entries = nlohmann::json::array();
        for (const Sound& sound : sounds) {
            Clip clip = RenderSound(sound);
            std::string file = ClipFileName(sound);
            // If a write throws, the index below is not written and keeps its old date.
            WriteWav(options.out / file, clip);
            // The duration comes from the rendered clip, not the recipe, rounded to four decimals:
            // 1.23456 becomes 1.2346.
            entries.push_back({{"index", sound.index},
                               {"kind", KindKey(sound.kind)},
                               {"name", sound.name},
                               {"file", file},
                               {"duration", std::round(clip.Seconds() * 10000) / 10000}});
        }
        // Written last: its date tells the build that the whole set is done.
        nlohmann::json index = {{"sampleRate", kSampleRate}, {"sounds", entries}};
        WriteFileAtomically(options.out / "sounds.json", index.dump(2) + "\n");
        log << "sound_synth: wrote " << sounds.size() << " clips to " << options.out.string() << "\n";
        return 0;
    } catch (const std::exception& error) {  // RecipeError names the file and field
        log << "sound_synth: error: " << error.what() << "\n";
    }
    return 1;
}

}  // namespace synth
