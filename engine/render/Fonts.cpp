/*
 * Opens SDL_ttf fonts on demand and hands back the same handle for a repeated name and size. One
 * shared state holds the open handles and the names already logged. Clear closes those handles, so
 * a pointer from Get must not be used after it.
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "engine/core/Log.h"

namespace eng {
namespace {

struct FontState {
    std::map<std::pair<std::string, int>, TTF_Font*> open;
    std::set<std::string> reported;
};

FontState& State() {
    static FontState s;
    return s;
}

std::string PathOf(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    std::string base = std::string(PH_CONTENT_DIR) + "/fonts/" + name;
    for (const char* ext : {".otf", ".ttf"})
        if (std::filesystem::exists(base + ext)) return base + ext;
    return base + ".otf";
}

}  // namespace

TTF_Font* Fonts::Get(const std::string& name, int pixelSize) {
    // Clamped before the key is built, so sizes 0 and 1 share one entry.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    FontState& s = State();
    auto key = std::make_pair(name, pixelSize);
    if (auto it = s.open.find(key); it != s.open.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        if (s.reported.insert("").second) Log::Error(std::string("cannot start the font library: ") + TTF_GetError());
        return nullptr;
    }
    std::string path = PathOf(name);
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        // Only the log line is remembered, not the failure: the next Get tries to open the file
        // again.
        if (s.reported.insert(name).second)
            Log::Error("missing font '" + name + "' (cannot open '" + path + "': " + TTF_GetError() + ")");
        return nullptr;
    }
    s.open[key] = font;
    return font;
}

void Fonts::Clear() {
    FontState& s = State();
    // Fonts must be closed before TTF_Quit ends the library.
    for (auto& [key, font] : s.open) TTF_CloseFont(font);
    s.open.clear();
    s.reported.clear();
    if (TTF_WasInit()) TTF_Quit();
}

}  // namespace eng
