#pragma once
// Sprites and textures by name. The baked atlas (<dir>/atlas.json and its
// pages) is loaded once; code may add sprites and textures of its own
// (generated art, render textures). A missing name is logged once, naming it.
#include <cstdint>
#include <memory>
#include <string>

namespace eng {

struct Sprite;
class Texture;

class Atlas {
public:
    // Loads <dir>/atlas.json and the pages it lists, adding to what is loaded.
    // False (logged, naming the file and what is wrong) on any error.
    static bool Load(const std::string& dir);
    // <build>/content/atlas, or its half-size bake (atlas_half) when the
    // viewport is at most kHalfAtlasMaxHeight pixels tall.
    static bool LoadDefault();
    static constexpr float kHalfAtlasMaxHeight = 1200;

    static const Sprite* FindSprite(const std::string& name);  // silent
    static const Sprite* GetSprite(const std::string& name);   // logs a missing name once
    static void AddSprite(const Sprite& sprite);                // replaces one of the same name

    static Texture* AddTexture(std::unique_ptr<Texture> texture);  // by its name
    // A texture by name; a sprite's name gives a texture of its own pixels,
    // cut from its page on first use, so a raw image can repeat it.
    static Texture* FindTexture(const std::string& name);
    static Texture* GetTexture(const std::string& name);  // logs a missing name once

    // Makes now every page that holds a sprite named prefix..., reading it
    // from its file if it let its pixels go (a window): called as a screen
    // is about to open, so its first frame reads nothing from disk.
    static void Prefetch(const std::string& prefix);

    // Moves on every change, so cached lookups know to look again.
    static uint64_t version();
    static void Clear();
};

}  // namespace eng
