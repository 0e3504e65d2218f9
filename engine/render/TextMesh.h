#pragma once
// Text in the world, rasterised at the size it has on screen. fontSize is in
// art pixels (100 to a world unit).
#include <string>

#include "engine/render/Fonts.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/TextRaster.h"
#include "engine/render/WorldDrawable.h"

namespace eng {

class TextMesh : public WorldDrawable {
public:
    static constexpr const char* kTypeName = "TextMesh";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override;

    std::string text;
    std::string font = Fonts::kDefault;
    float fontSize = 40;
    Color color = Color::White();
    TextAnchor anchor = TextAnchor::MiddleCenter;

    void Submit(DrawList& list) override;
    const TextRaster& raster() const { return raster_; }

private:
    TextRaster raster_;
};

}  // namespace eng
