#pragma once
// The SDL renderer textures are made on. Each new renderer starts a new
// generation; textures made on an earlier one are recreated on first use.
#include <cstdint>

struct SDL_Renderer;

namespace eng {

class RenderDevice {
public:
    static SDL_Renderer* sdl() { return renderer_; }
    static uint64_t generation() { return generation_; }
    static void Set(SDL_Renderer* renderer) {
        renderer_ = renderer;
        ++generation_;
    }

private:
    static inline SDL_Renderer* renderer_ = nullptr;
    static inline uint64_t generation_ = 1;
};

}  // namespace eng
