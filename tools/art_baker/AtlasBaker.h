#pragma once
// content/art/**/*.svg -> atlas pages and atlas.json (see the atlas format notes).
#include <filesystem>
#include <string>
#include <vector>

namespace artbaker {

struct BakeOptions {
    std::filesystem::path sourceDir;  // content/art
    std::filesystem::path outDir;     // <build>/content/atlas
    std::filesystem::path halfOutDir; // the same at half size (empty: none)
    std::filesystem::path cacheDir;   // rasterised sources between builds
    std::string rsvgProgram = "rsvg-convert";
    int jobs = 0;  // rasteriser processes at once; 0 = one per core
    int maxPageSize = 2048;
    int padding = 2;
};

struct BakeReport {
    int sprites = 0;
    int pages = 0;
    int rasterised = 0;               // sources that went through rsvg (the rest came from the cache)
    std::vector<std::string> errors;  // each names its file; nothing is written when there are any

    bool ok() const { return errors.empty(); }
};

class AtlasBaker {
  public:
    explicit AtlasBaker(BakeOptions options);
    BakeReport Bake() const;

  private:
    BakeOptions options_;
};

// What a pet in the room draws: its parts, pads and shadow, its bubble with
// the request icon, and the effects over it. Packed onto one page, a pet and
// its neighbours merge into one draw instead of several.
bool DrawnWithPets(const std::string& spriteName);

// The page group of a sprite: one per care screen and per mini-game (their
// art is drawn nowhere else), one per pet kind and pad design close up, empty
// for what the home and the room share.
std::string PageGroup(const std::string& spriteName);

// The care screens show a pet about 2.6 times its size in the room. Its parts
// and pads are baked a second time at that zoom, named with this prefix, so
// the enlarged pet keeps clean outlines; the sprite keeps its authored size.
inline constexpr const char* kCloseUpPrefix = "closeup/";
inline constexpr double kCloseUpZoom = 2.6;
// Whether a sprite has a close-up bake: a pet's parts and the pad each design
// puts on its paws (a pet's avatar is only ever drawn small, and the nail
// screen's own pad art is drawn at its size).
bool ShownCloseUp(const std::string& spriteName);

}  // namespace artbaker
