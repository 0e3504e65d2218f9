/*
 * Holds the sprites and textures of the game in one shared registry, filled from an atlas folder
 * or piece by piece. Load reads the page list first and the sprites second, since a sprite refers
 * to its page by index and is checked against that page's size. Lookups come in pairs: the Find
 * calls return null quietly, while the Get calls also log the name as missing. Pointers handed out
 * stay good while entries are added or replaced and end with Clear. The version number rises with
 * each addition and each Clear, so a caller can tell that something changed.
 */
#include "engine/render/Atlas.h"

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

struct AtlasState {
    // Node-based maps: the pointers handed out stay valid until Clear.
    std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites;
    std::unordered_map<std::string, std::unique_ptr<Texture>> textures;
    std::vector<std::unique_ptr<Texture>> retired;  // replaced, maybe still referenced
    std::unordered_set<std::string> reported;
    uint64_t version = 1;
};

AtlasState& State() {
    static AtlasState s;
    return s;
}

// The insert succeeds only the first time for a kind and name, so a lookup repeated in each frame
// logs once. Adding the item, or Clear, arms the report again.
void ReportMissing(const std::string& what, const std::string& name) {
    if (State().reported.insert(what + ":" + name).second) Log::Error("missing " + what + " '" + name + "'");
}

// Stops at the first fault, possibly with out half filled, so the result may be used only when
// this returns true.
bool ReadSprite(const std::string& file, const std::string& name, const nlohmann::json& j,
                const std::vector<Texture*>& pages, Sprite& out) {
    auto fail = [&](const std::string& why) {
        Log::Error(file + ": sprite '" + name + "': " + why);
        return false;
    };
    if (!j.is_object()) return fail("not an object");
    for (const char* key : {"page", "x", "y", "w", "h"})
        if (!j.contains(key) || !j[key].is_number()) return fail(std::string("missing or non-numeric '") + key + "'");
    int page = j["page"].get<int>();
    if (page < 0 || page >= static_cast<int>(pages.size()) || !pages[page]) return fail("page " + std::to_string(page) + " is not loaded");
    out.name = name;
    out.page = page;
    out.texture = pages[page];
    out.x = j["x"].get<float>();
    out.y = j["y"].get<float>();
    out.w = j["w"].get<float>();
    out.h = j["h"].get<float>();
    for (const char* key : {"pw", "ph"})
        if (j.contains(key) && !j[key].is_number()) return fail(std::string("non-numeric '") + key + "'");
    // w and h are the sprite's nominal size, pw and ph the area it covers on the page. They differ
    // on a page baked smaller: a sprite with w 100 and pw 50 at x 10 covers 10 to 60. The bounds
    // check below therefore uses pw and ph.
    out.pw = j.value("pw", out.w);
    out.ph = j.value("ph", out.h);
    if (out.w <= 0 || out.h <= 0 || out.pw <= 0 || out.ph <= 0 || out.x < 0 || out.y < 0 ||
        out.x + out.pw > static_cast<float>(pages[page]->width()) || out.y + out.ph > static_cast<float>(pages[page]->height()))
        return fail("rectangle lies outside its page");
    if (j.contains("pivot")) {
        const auto& p = j["pivot"];
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return fail("'pivot' must be [x, y]");
        out.pivot = {p[0].get<float>(), p[1].get<float>()};
    }
    if (j.contains("opaque")) {
        if (!j["opaque"].is_boolean()) return fail("'opaque' must be true or false");
        out.opaque = j["opaque"].get<bool>();
    }
    if (j.contains("slice")) {
        const auto& s = j["slice"];
        if (!s.is_array() || s.size() != 4) return fail("'slice' must be [left, top, right, bottom]");
        for (int i = 0; i < 4; ++i) {
            if (!s[i].is_number()) return fail("'slice' must be [left, top, right, bottom]");
            out.border[i] = s[i].get<float>();
        }
    }
    return true;
}

}  // namespace

namespace {

// The baker writes each page twice: PNG to look at and ship, and raw pixels
// beside it that load without decoding. The raw copy wins when it is there.
std::string RawName(const std::string& png) {
    // "ui.png" becomes "ui.rgba"; a name without the .png ending gives an empty string, which
    // callers take as having no raw copy.
    return png.ends_with(".png") ? png.substr(0, png.size() - 4) + ".rgba" : std::string();
}

bool ReadPage(const std::string& dir, const std::string& png, PixelBuffer& out) {
    const std::string raw = RawName(png);
    if (!raw.empty() && PixelBuffer::LoadRaw(dir + "/" + raw, out)) return true;
    return PixelBuffer::LoadPng(dir + "/" + png, out);
}

std::unique_ptr<Texture> LoadPage(const std::string& dir, const std::string& png) {
    // Captures the folder and name by value, because the texture keeps this function after
    // LoadPage has returned.
    Texture::Reload reload = [dir, png](PixelBuffer& out) { return ReadPage(dir, png, out); };
    int width = 0, height = 0;
    // A window reads a page when it first draws it; until then its size will do.
    const std::string raw = RawName(png);
    // Only the size is read on this path, which is enough for checking sprite rectangles. With no
    // readable raw size, the page is loaded in full below.
    if (!Texture::keepsPixels() && !raw.empty() && PixelBuffer::ReadRawSize(dir + "/" + raw, width, height))
        return std::make_unique<Texture>("atlas/" + png, width, height, std::move(reload));
    PixelBuffer pixels;
    if (!ReadPage(dir, png, pixels)) return nullptr;
    auto page = std::make_unique<Texture>("atlas/" + png, std::move(pixels));
    page->SetReload(std::move(reload));
    return page;
}

// A sprite's pixels on a page of their own.
PixelBuffer CutOut(const Sprite& s, const PixelBuffer& page) {
    const int x0 = static_cast<int>(s.x), y0 = static_cast<int>(s.y);
    // The pixels the sprite has on its page, which a page baked smaller holds at its own scale.
    PixelBuffer out(static_cast<int>(s.pw > 0 ? s.pw : s.w), static_cast<int>(s.ph > 0 ? s.ph : s.h));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.Set(x, y, page.At(x0 + x, y0 + y));
    return out;
}

}  // namespace

// Adds to what is already registered instead of clearing it first. A bad page or sprite is skipped
// and makes the result false, but the rest is still loaded, so false does not mean that nothing
// changed.
bool Atlas::Load(const std::string& dir) {
    const std::string file = dir + "/atlas.json";
    std::ifstream in(file);
    if (!in) {
        Log::Error("cannot open atlas '" + file + "'");
        return false;
    }
    nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error(file + ": not valid JSON");
        return false;
    }
    if (!root.contains("pages") || !root["pages"].is_array() || !root.contains("sprites") || !root["sprites"].is_object()) {
        Log::Error(file + ": needs a 'pages' array and a 'sprites' object");
        return false;
    }
    bool ok = true;
    std::vector<Texture*> pages;
    for (const auto& p : root["pages"]) {
        Texture* page = nullptr;
        if (!p.is_string()) {
            Log::Error(file + ": a page name is not a string");
            ok = false;
        } else if (auto t = LoadPage(dir, p.get<std::string>())) {
            page = AddTexture(std::move(t));
        } else {
            ok = false;
        }
        // A failed page is pushed as null to keep the indices in step: if the first of two pages
        // fails, sprites on page 1 still find the second, and those on page 0 are refused by
        // ReadSprite.
        pages.push_back(page);
    }
    for (const auto& [name, j] : root["sprites"].items()) {
        Sprite s;
        if (ReadSprite(file, name, j, pages, s))
            AddSprite(s);
        else
            ok = false;
    }
    return ok;
}

bool Atlas::LoadDefault() {
    const std::string full = std::string(PH_CONTENT_DIR) + "/atlas", half = full + "_half";
    // At about half the reference size (the desktop window, small phones) the
    // half-size bake draws one texel to a pixel: sharper, a quarter of the
    // memory and far less for a software rasteriser to fill. Chosen once.
    const bool small = Screen::viewport().h > 0 && Screen::viewport().h <= kHalfAtlasMaxHeight;
    if (small && std::filesystem::exists(half + "/atlas.json")) return Load(half);
    return Load(full);
}

void Atlas::Prefetch(const std::string& prefix) {
    // Pages that keep their pixels read nothing when first drawn.
    if (Texture::keepsPixels() || prefix.empty()) return;
    std::vector<const Texture*> pages;
    // Many sprites share a page, so each page is collected once.
    for (const auto& [name, sprite] : State().sprites)
        if (name.starts_with(prefix) && sprite->texture && std::find(pages.begin(), pages.end(), sprite->texture) == pages.end())
            pages.push_back(sprite->texture);
    // The result is dropped; the call is made so that the page is read now and not in the middle
    // of a later frame.
    for (const Texture* page : pages) page->sdl();
}

const Sprite* Atlas::FindSprite(const std::string& name) {
    auto& m = State().sprites;
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second.get();
}

const Sprite* Atlas::GetSprite(const std::string& name) {
    const Sprite* s = FindSprite(name);
    if (!s) ReportMissing("sprite", name);
    return s;
}

void Atlas::AddSprite(const Sprite& sprite) {
    auto& slot = State().sprites[sprite.name];
    // An existing sprite is overwritten in place, so pointers from earlier lookups stay valid and
    // see the new data.
    if (slot)
        *slot = sprite;
    else
        slot = std::make_unique<Sprite>(sprite);
    State().reported.erase("sprite:" + sprite.name);
    ++State().version;
}

Texture* Atlas::AddTexture(std::unique_ptr<Texture> texture) {
    if (!texture) return nullptr;
    auto& slot = State().textures[texture->name()];
    // Sprites hold bare pointers to their page, so a replaced texture is kept until Clear instead
    // of being destroyed here.
    if (slot) State().retired.push_back(std::move(slot));
    slot = std::move(texture);
    State().reported.erase("texture:" + slot->name());
    ++State().version;
    return slot.get();
}

// Falls back to a sprite of that name when no texture has it: the sprite's pixels are cut from its
// page and registered as a texture of their own. Later calls find that copy in the map and do not
// cut again.
Texture* Atlas::FindTexture(const std::string& name) {
    auto& m = State().textures;
    auto it = m.find(name);
    if (it != m.end()) return it->second.get();
    const Sprite* s = FindSprite(name);
    if (!s || !s->texture) return nullptr;
    const PixelBuffer* page = &s->texture->pixels();
    PixelBuffer reread;  // a page uploaded to a window let its pixels go
    // The page's own pixels are used if it still has them; otherwise they are read again into a
    // local buffer, which need only last until CutOut has copied from it.
    if (page->empty() && s->texture->ReadAgain(reread)) page = &reread;
    if (page->empty()) return nullptr;
    return AddTexture(std::make_unique<Texture>(name, CutOut(*s, *page)));
}

Texture* Atlas::GetTexture(const std::string& name) {
    Texture* t = FindTexture(name);
    if (!t) ReportMissing("texture", name);
    return t;
}

uint64_t Atlas::version() { return State().version; }

// Ends the life of all sprites and textures handed out, retired ones included. The version goes up
// instead of back to 1, so a number remembered from before cannot match the new state.
void Atlas::Clear() {
    AtlasState& s = State();
    s.sprites.clear();
    s.textures.clear();
    s.retired.clear();
    s.reported.clear();
    ++s.version;
}

}  // namespace eng
