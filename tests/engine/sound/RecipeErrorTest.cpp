// Bad recipes stop the build with the file and the field named, and never
// touch the sounds already built.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/sound_synth/RecipeError.h"
#include "tools/sound_synth/RecipeLoader.h"
#include "tools/sound_synth/SoundSynthApp.h"

namespace {

namespace fs = std::filesystem;

// One effect with one layer, 0.5 s long; the row about a note cut off relies on that length.
// `extra` lands straight after the duration, so it has to bring its own leading comma.
std::string Effect(const std::string& layer, const std::string& extra = "") {
    return R"({"effects": [{"index": 0, "name": "tap", "duration": 0.5)" + extra + R"(, "layers": [)" +
           layer + "]}]}";
}

// Fragments without commas around them; whoever joins them into a layer adds the separators.
// Together they make a note that fits the effect: 0.1 s held and 0.1 s of release.
const std::string kEnv = R"("env": {"attack": 0.01, "decay": 0.1, "sustain": 0.5, "release": 0.1})";
const std::string kNote = R"("notes": [{"at": 0, "len": 0.1, "pitch": "A4"}])";

// Two bars of four beats at tempo 120: 8 beats, 4 s. The rows about sequences and loop length
// count on these numbers.
std::string Tune(const std::string& layer) {
    return R"({"music": [{"index": 0, "name": "tune", "tempo": 120, "bars": 2, "layers": [)" + layer + "]}]}";
}

// The text is a std::string because most rows join it from fragments; the other members point at
// literals.
struct BadRecipe {
    const char* what;
    std::string text;
    const char* field;    // the field path the error must name
    const char* because;  // and a fragment of why
};

TEST(RecipeErrors, NameTheFileAndTheField) {
    // Some rows rest on sums. A note at 0.45 s lasting 0.1 s ends at 0.55 s, past 0.5 s. E4:2 and
    // G4:1 make 3 beats of 4. A 4 beat sequence repeated 3 times is 12 beats against 8. At tempo
    // 20 a beat takes 3 s, so 200 bars of 4 beats last 2400 s against 300 s. A release of 6 s
    // outlasts a loop of 4 s. An empty field means the document as a whole is at fault.
    const BadRecipe cases[] = {
        {"unknown oscillator", Effect(R"({"wave": "sinus", )" + kEnv + ", " + kNote + "}"),
         "effects[0].layers[0].wave", "unknown oscillator 'sinus'"},
        {"missing envelope field",
         Effect(R"({"wave": "sine", "env": {"attack": 0.01, "decay": 0.1, "sustain": 0.5}, )" + kNote + "}"),
         "effects[0].layers[0].env.release", "missing"},
        {"missing duration",
         R"({"effects": [{"index": 0, "name": "tap", "layers": [{"wave": "sine", )" + kEnv + ", " + kNote +
             "}]}]}",
         "effects[0].duration", "missing"},
        {"number as a string", Effect(R"({"wave": "sine", "gain": "loud", )" + kEnv + ", " + kNote + "}"),
         "effects[0].layers[0].gain", "expected a number, got a string"},
        {"layers not an array",
         R"({"effects": [{"index": 0, "name": "tap", "duration": 0.5, "layers": {}}]})", "effects[0].layers",
         "expected an array"},
        {"index not whole", R"({"effects": [{"index": 1.5, "name": "tap", "duration": 0.5, "layers": []}]})",
         "effects[0].index", "expected a whole number"},
        {"misspelt field", Effect(R"({"wave": "sine", "atack": 0.1, )" + kEnv + ", " + kNote + "}"),
         "effects[0].layers[0].atack", "unknown field"},
        {"unknown filter",
         Effect(R"({"wave": "noise", "filter": {"type": "notch", "freq": 500}, )" + kEnv +
                R"(, "notes": [{"at": 0, "len": 0.1}]})"),
         "effects[0].layers[0].filter.type", "unknown filter 'notch'"},
        {"out of range",
         Effect(
             R"({"wave": "sine", "env": {"attack": 0.01, "decay": 0.1, "sustain": 1.5, "release": 0.1}, )" +
             kNote + "}"),
         "effects[0].layers[0].env.sustain", "out of range"},
        {"bad note name",
         Effect(R"({"wave": "sine", )" + kEnv + R"(, "notes": [{"at": 0, "len": 0.1, "pitch": "H4"}]})"),
         "effects[0].layers[0].notes[0].pitch", "'H4' is not a note name"},
        {"pitched noise", Effect(R"({"wave": "noise", )" + kEnv + ", " + kNote + "}"),
         "effects[0].layers[0].notes[0].pitch", "noise has no pitch"},
        {"note cut off by the end",
         Effect(R"({"wave": "sine", )" + kEnv + R"(, "notes": [{"at": 0.45, "len": 0.1, "pitch": "A4"}]})"),
         "effects[0].layers[0].notes", "after the effect's 0.5 s"},
        {"neither notes nor sequence", Effect(R"({"wave": "sine", )" + kEnv + "}"),
         "effects[0].layers[0].notes", "either notes or a sequence"},
        {"panned effect", Effect(R"({"wave": "sine", "pan": 0.5, )" + kEnv + ", " + kNote + "}"),
         "effects[0].layers[0].pan", "effects are mono"},
        {"miscounted bar", Tune(R"({"wave": "sine", )" + kEnv + R"(, "sequence": "C4:4 | E4:2 G4:1 |"})"),
         "music[0].layers[0].sequence", "bar 2 has 3 beats, expected 4"},
        {"sequence past the loop",
         Tune(R"({"wave": "sine", )" + kEnv + R"(, "repeat": 3, "sequence": "C4:4 |"})"),
         "music[0].layers[0].sequence", "longer than the tune's 8 beats"},
        {"bad token", Tune(R"({"wave": "sine", )" + kEnv + R"(, "sequence": "C4:x"})"),
         "music[0].layers[0].sequence", "token 'C4:x'"},
        {"hit on a pitched voice", Tune(R"({"wave": "sine", )" + kEnv + R"(, "sequence": "x:1"})"),
         "music[0].layers[0].sequence", "'x' hits are for noise"},
        {"tune too long",
         R"({"music": [{"index": 0, "name": "tune", "tempo": 20, "bars": 200, "layers": []}]})",
         "music[0].bars", "at most 300 s"},
        {"note outlasting the loop",
         Tune(
             R"({"wave": "sine", "env": {"attack": 0.01, "decay": 0.1, "sustain": 0.5, "release": 6}, "sequence": "C4:4 |"})"),
         "music[0].layers[0].sequence", "lasts longer than the loop"},
        {"echo delay out of range",
         Tune(R"({"wave": "sine", )" + kEnv +
              R"(, "echo": {"delay": 4.5, "feedback": 0.5, "mix": 0.5}, "sequence": "C4:4 |"})"),
         "music[0].layers[0].echo.delay", "out of range"},
        {"echo too far apart",
         Effect(R"({"wave": "sine", )" + kEnv + R"(, "echo": {"delay": 3, "feedback": 0.5, "mix": 0.5}, )" +
                kNote + "}"),
         "effects[0].layers[0].echo.delay", "at most 2 s"},
        {"not an object", R"([1, 2])", "", "expected an object, got an array"},
        {"layer not an object",
         R"({"effects": [{"index": 0, "name": "tap", "duration": 0.5, "layers": [3]}]})",
         "effects[0].layers[0]", "expected an object, got a number"},
        {"no sounds", R"({})", "", "holds neither"},
        {"bad name", R"({"effects": [{"index": 0, "name": "Big Tap", "duration": 0.5, "layers": []}]})",
         "effects[0].name", "lower-case"},
    };
    // The recipes are parsed from memory, so "bad.json" is only the label that errors must repeat.
    // Each check carries the row's name, as all rows share one test.
    for (const BadRecipe& bad : cases) {
        try {
            synth::LoadRecipeText("bad.json", bad.text);
            // Reached only when the loader did not throw. The loop then goes on, so one run
            // reports every recipe wrongly accepted.
            ADD_FAILURE() << bad.what << ": accepted";
        } catch (const synth::RecipeError& error) {
            EXPECT_EQ(error.file(), "bad.json") << bad.what;
            EXPECT_EQ(error.field(), bad.field) << bad.what << ": " << error.what();
            EXPECT_NE(std::string(error.what()).find(bad.because), std::string::npos)
                << bad.what << ": " << error.what();
            // rfind limited to position 0 tests for a prefix: the message must open with the file
            // and then the field. With an empty field only "bad.json: " is required.
            EXPECT_EQ(std::string(error.what()).rfind("bad.json: " + std::string(bad.field), 0), 0u)
                << error.what();
        }
    }
}

TEST(RecipeErrors, BrokenJsonNamesTheFile) {
    try {
        // The text breaks off inside an open array. The parser's own exception must come out as a
        // RecipeError, or the catch below would miss it.
        synth::LoadRecipeText("bad.json", R"({"effects": [)");
        FAIL() << "accepted";
    } catch (const synth::RecipeError& error) {
        EXPECT_EQ(error.file(), "bad.json");
        EXPECT_NE(std::string(error.what()).find("not valid JSON"), std::string::npos) << error.what();
    }
}

// Bare sounds with just the identity and origin that the set check reports; they have no layers
// and are never rendered.
std::vector<synth::Sound> SetOf(std::initializer_list<std::pair<synth::SoundKind, int>> ids) {
    std::vector<synth::Sound> sounds;
    for (auto [kind, index] : ids) {
        synth::Sound sound;
        sound.kind = kind;
        sound.index = index;
        // Index 1 gets a file of its own, so the duplicate case can tell whether the message names
        // the file of the right sound.
        sound.file = index == 1 ? "b.json" : "a.json";
        // The position in the list, counted before the push. In the duplicate case effect 1 sits
        // at positions 1 and 2, and the message must point at the first, effects[1].
        sound.where = "effects[" + std::to_string(sounds.size()) + "]";
        sounds.push_back(sound);
    }
    return sounds;
}

TEST(RecipeErrors, EveryIndexOnceAndNoneBeyond) {
    using synth::SoundKind;
    const SoundKind fx = SoundKind::Effect;
    const SoundKind music = SoundKind::Music;
    struct Case {
        std::vector<synth::Sound> sounds;
        const char* message;
    } cases[] = {
        {SetOf({{fx, 0}, {fx, 2}, {music, 0}}), "no recipe for effect 1"},
        {SetOf({{fx, 0}, {fx, 1}, {fx, 2}}), "no recipe for tune 0"},
        {SetOf({{fx, 0}, {fx, 1}, {fx, 1}, {fx, 2}, {music, 0}}),
         "effect 1 is already defined in b.json (effects[1])"},
        {SetOf({{fx, 0}, {fx, 1}, {fx, 2}, {fx, 3}, {music, 0}}),
         "effect index 3 is beyond the last one the game uses (2)"},
    };
    for (const Case& c : cases) {
        try {
            // Three effects and one tune are wanted, so the valid indices are 0 to 2 for effects
            // and 0 alone for tunes.
            synth::CheckSoundSet(c.sounds, 3, 1, "audio");
            ADD_FAILURE() << c.message << ": accepted";
        } catch (const synth::RecipeError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    // The complete set passes with the same counts, which shows that the errors above come from
    // the gap, the repeat or the extra index.
    EXPECT_NO_THROW(synth::CheckSoundSet(SetOf({{fx, 0}, {fx, 1}, {fx, 2}, {music, 0}}), 3, 1, "audio"));
}

// A folder that lasts as long as one test and is removed with its contents at the end of the
// scope, also when an assertion returns early. Process id and test name keep parallel runs apart.
// It can only be made inside a running test, since the name is read from the current one.
class TempFolder {
  public:
    TempFolder()
        : path_(fs::temp_directory_path() /
                ("ph_sound_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Clears whatever is left under the same name, so the tests can count on an empty folder.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// The stream closes on return, so the text is on disk before the tool is run on it.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// A file that is missing reads as empty text, so comparing with the old contents also notices a
// deletion.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(RecipeErrors, TheToolFailsAndKeepsThePreviousSounds) {
    TempFolder folder;
    fs::path recipes = folder.path() / "audio";
    fs::path out = folder.path() / "sounds";
    fs::create_directories(recipes);
    fs::create_directories(out);
    // Stands for an earlier build; its words only have to be recognisable afterwards.
    WriteText(out / "sounds.json", "previous");
    WriteText(recipes / "effects.json", Effect(R"({"wave": "sinus", )" + kEnv + ", " + kNote + "}"));

    std::ostringstream log;
    // Here the error comes back as an exit code and a line in the log, not as an exception.
    int code = synth::RunSoundSynth({recipes, out}, log);

    EXPECT_EQ(code, 1);
    // The log has the full path of the recipe, where the loader tests above see only the label
    // they passed in.
    EXPECT_NE(log.str().find((recipes / "effects.json").string() +
                             ": effects[0].layers[0].wave: unknown oscillator"),
              std::string::npos)
        << log.str();
    EXPECT_EQ(ReadText(out / "sounds.json"), "previous");
    // Still exactly one entry: neither a clip nor a half-written file was left beside the old
    // index.
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 1);
}

TEST(RecipeErrors, AnIncompleteSetFailsTheTool) {
    TempFolder folder;
    // This recipe is sound in itself, but it defines effect 0 alone, so loading succeeds and the
    // check of the whole set is what fails.
    WriteText(folder.path() / "effects.json", Effect(R"({"wave": "sine", )" + kEnv + ", " + kNote + "}"));
    std::ostringstream log;
    EXPECT_EQ(synth::RunSoundSynth({folder.path(), folder.path() / "out"}, log), 1);
    EXPECT_NE(log.str().find("no recipe for effect 1"), std::string::npos) << log.str();
    // The set is checked before anything is written: not even the output folder is made.
    EXPECT_FALSE(fs::exists(folder.path() / "out"));
}

}  // namespace
