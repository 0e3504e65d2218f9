#pragma once
// The SDL renderer textures are made on, and the pixel format of render
// targets on it. Each new renderer starts a new generation; textures made on
// an earlier one are recreated on first use.
#include <cstdint>

struct SDL_Renderer;

namespace eng {

class RenderDevice {
public:
    static SDL_Renderer* sdl() { return renderer_; }
    static uint64_t generation() { return generation_; }
    static uint32_t targetFormat() { return targetFormat_; }
    static void Set(SDL_Renderer* renderer, uint32_t targetFormat) {
        renderer_ = renderer;
        targetFormat_ = targetFormat;
        ++generation_;
    }

private:
    static inline SDL_Renderer* renderer_ = nullptr;
    static inline uint32_t targetFormat_ = 0;
    static inline uint64_t generation_ = 1;
};

}  // namespace eng
