/*
 * Creates the SDL texture a camera can draw into, using the current device's renderer and target
 * format; failure is logged and returns null.
 */
#include "engine/render/RenderTexture.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

namespace eng {

SDL_Texture* RenderTexture::Create() const {
    SDL_Texture* t =
        SDL_CreateTexture(RenderDevice::sdl(), RenderDevice::targetFormat(), SDL_TEXTUREACCESS_TARGET, width(), height());
    if (!t) Log::Error("cannot create render texture '" + name() + "': " + SDL_GetError());
    return t;
}

}  // namespace eng
