/*
 * Renders a text with SDL_ttf into a texture of its own. Update returns early on unchanged input;
 * otherwise it drops the old texture, renders the glyphs, converts them to RGBA and copies them
 * into the buffer the new texture takes over.
 */
#include "engine/render/TextRaster.h"

#include <SDL_ttf.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Fonts.h"

namespace eng {

bool TextRaster::Update(const std::string& text, const TextStyle& style) {
    if (valid_ && text == text_ && style == style_) return texture_ != nullptr;
    // Recorded before the attempt, so a failure is remembered too: the same input is not rendered
    // or logged again on the next call.
    valid_ = true;
    text_ = text;
    style_ = style;
    texture_.reset();
    if (text.empty() || style.pixelSize <= 0) return false;
    TTF_Font* font = Fonts::Get(style.font, style.pixelSize);
    if (!font) return false;
    static constexpr int kAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    // Alignment is state of the font, not an argument of the render call, so it is set before each
    // render; values outside 0..2 mean left.
    TTF_SetFontWrappedAlign(font, kAlign[style.align < 0 || style.align > 2 ? 0 : style.align]);
    SDL_Surface* glyphs =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(style.wrapPixels));
    if (!glyphs) {
        Log::Error("cannot rasterise text '" + text + "': " + TTF_GetError());
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the check below, so a failed conversion leaks nothing.
    SDL_FreeSurface(glyphs);
    if (!rgba) return false;
    PixelBuffer pixels(rgba->w, rgba->h);
    // Copied row by row because a surface's pitch may exceed width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&pixels.rgba[static_cast<size_t>(y) * rgba->w * 4], static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    texture_ = std::make_unique<Texture>("text", std::move(pixels));
    ++rasterisations_;
    return true;
}

}  // namespace eng
