#pragma once
// A text rasterised once, white on transparent (colour comes from the vertex
// tint), and kept until its text, font, pixel size, wrap width or alignment
// change.
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace eng {

struct TextStyle {
    std::string font;
    int pixelSize = 0;
    int wrapPixels = 0;  // 0: break at newlines only
    int align = 0;       // of lines: 0 left, 1 centre, 2 right
    bool operator==(const TextStyle&) const = default;
};

class TextRaster {
public:
    // False when there is nothing to draw (empty text, missing font).
    bool Update(const std::string& text, const TextStyle& style);
    const Texture* texture() const { return texture_.get(); }
    int width() const { return texture_ ? texture_->width() : 0; }
    int height() const { return texture_ ? texture_->height() : 0; }
    int rasterisations() const { return rasterisations_; }

private:
    std::string text_;
    TextStyle style_;
    bool valid_ = false;
    std::unique_ptr<Texture> texture_;
    int rasterisations_ = 0;
};

}  // namespace eng
