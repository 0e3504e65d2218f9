#pragma once
// A UI text, rasterised at the pixel size it has on screen and kept until
// its text, font, size, wrap width or alignment change (colour is a tint).
// Not a raycast target unless asked. fontSize is in canvas units.
#include <string>

#include "engine/canvas/UIDrawable.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/TextRaster.h"

namespace eng {

class Text : public UIDrawable {
public:
    static constexpr const char* kTypeName = "Text";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override;

    Text() { raycastTarget = false; }

    std::string text;
    std::string font = Fonts::kDefault;
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // at the rect's width; off: only at newlines

    void Submit(DrawList& list) override;
    const TextRaster& raster() const { return raster_; }

private:
    TextRaster raster_;
};

}  // namespace eng
