#pragma once
// A texture a camera draws into; a raw image shows it. Its content lives on
// the device only and is redrawn every frame by its camera.
#include "engine/render/Texture.h"

namespace eng {

class RenderTexture : public Texture {
public:
    RenderTexture(std::string name, int width, int height) : Texture(std::move(name), width, height) {}

protected:
    SDL_Texture* Create() const override;
};

}  // namespace eng
