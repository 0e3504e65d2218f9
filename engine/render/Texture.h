#pragma once
// A texture the renderer can draw: its pixels stay on our side, so it survives
// the renderer being recreated (tests, a window resize on some drivers).
// A texture that can read its pixels again (an atlas page from its file) lets
// them go when the device keeps its own copy (a window), and reads them on
// first use: only the pages a screen draws take memory, and never twice;
// headless, screenshots and tests keep them.
// Drawn with linear filtering.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/PixelBuffer.h"

struct SDL_Texture;

namespace eng {

class Texture {
public:
    using Reload = std::function<bool(PixelBuffer& out)>;

    Texture(std::string name, PixelBuffer pixels);
    // A texture of the given size whose pixels are read on first use.
    Texture(std::string name, int width, int height, Reload reload);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Null (logged, naming the file) when the PNG cannot be read.
    static std::unique_ptr<Texture> LoadPng(const std::string& path, std::string name);

    // How to read the pixels again; without kept pixels they go at once.
    void SetReload(Reload reload);
    // Whether uploaded textures keep their pixels on our side (the default);
    // the renderer turns it off for a window.
    static void SetKeepPixels(bool keep);
    static bool keepsPixels();

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The pixels kept on our side (empty for textures drawn into on the device,
    // and for reloadable ones in a window).
    const PixelBuffer& pixels() const { return pixels_; }
    // Reads the pixels again from where they came from (for a texture that
    // let them go); false when it cannot.
    bool ReadAgain(PixelBuffer& out) const { return reload_ && reload_(out); }
    // The texture on the current renderer, made on first use; null without one.
    SDL_Texture* sdl() const;

protected:
    Texture(std::string name, int width, int height);
    virtual SDL_Texture* Create() const;
    // Drops the device texture so the next use makes it again.
    void Release() const;

private:
    std::string name_;
    int width_, height_;
    mutable PixelBuffer pixels_;
    Reload reload_;
    mutable SDL_Texture* sdl_ = nullptr;
    mutable uint64_t generation_ = 0;
};

}  // namespace eng
