/*
 * Holds an image's pixels and makes its SDL texture when sdl() is first called under a renderer.
 * The renderer's generation number tells whether the stored handle belongs to the current one.
 * Create reads the pixels through the reload function if none are held, uploads them, and lets
 * them go again when they need not be kept. The cached state is mutable because all this happens
 * in const calls.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

namespace eng {
namespace {
bool g_keepPixels = true;
}

void Texture::SetKeepPixels(bool keep) { g_keepPixels = keep; }
bool Texture::keepsPixels() { return g_keepPixels; }

// width_ and height_ are declared before pixels_, so they are read before the buffer is moved
// from.
Texture::Texture(std::string name, PixelBuffer pixels)
    : name_(std::move(name)), width_(pixels.width), height_(pixels.height), pixels_(std::move(pixels)) {}

Texture::Texture(std::string name, int width, int height) : name_(std::move(name)), width_(width), height_(height) {}

Texture::Texture(std::string name, int width, int height, Reload reload)
    : name_(std::move(name)), width_(width), height_(height), reload_(std::move(reload)) {}

Texture::~Texture() { Release(); }

std::unique_ptr<Texture> Texture::LoadPng(const std::string& path, std::string name) {
    PixelBuffer pixels;
    if (!PixelBuffer::LoadPng(path, pixels)) return nullptr;
    return std::make_unique<Texture>(std::move(name), std::move(pixels));
}

void Texture::SetReload(Reload reload) {
    reload_ = std::move(reload);
    // Without a reload function these pixels are the only source, so they stay whatever the
    // setting.
    if (!g_keepPixels && reload_) pixels_ = PixelBuffer();
}

void Texture::Release() const {
    // A texture of an earlier renderer went with that renderer.
    if (sdl_ && generation_ == RenderDevice::generation() && RenderDevice::sdl()) SDL_DestroyTexture(sdl_);
    sdl_ = nullptr;
}

SDL_Texture* Texture::sdl() const {
    if (!RenderDevice::sdl()) return nullptr;
    if (generation_ != RenderDevice::generation()) {
        // SDL destroys a renderer's textures along with it, so an older handle is forgotten, not
        // destroyed.
        sdl_ = nullptr;
        generation_ = RenderDevice::generation();
        sdl_ = Create();
        if (sdl_) {
            SDL_SetTextureBlendMode(sdl_, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(sdl_, SDL_ScaleModeLinear);
        }
    }
    return sdl_;
}

SDL_Texture* Texture::Create() const {
    if (pixels_.empty() && reload_ && !reload_(pixels_)) {
        Log::Error("cannot read texture '" + name_ + "' again");
        return nullptr;
    }
    // Also reached by a texture with neither pixels nor a reload function.
    if (pixels_.empty()) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(RenderDevice::sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!t) {
        Log::Error("cannot create texture '" + name_ + "': " + SDL_GetError());
        return nullptr;
    }
    // SDL reads height_ rows of width_ * 4 bytes, so a reload must deliver an image of the size
    // given to the constructor.
    SDL_UpdateTexture(t, nullptr, pixels_.rgba.data(), width_ * 4);
    // The upload has copied the pixels, so ours can go if they can be read again.
    if (!g_keepPixels && reload_) pixels_ = PixelBuffer();
    return t;
}

}  // namespace eng
