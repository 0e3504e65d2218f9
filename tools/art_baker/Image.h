#pragma once
// A straight-alpha RGBA8 picture, rows from the top.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace artbaker {

class Image {
  public:
    Image() = default;
    Image(int width, int height);  // fully transparent

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint8_t* Pixel(int x, int y) { return &pixels_[Offset(x, y)]; }
    const std::uint8_t* Pixel(int x, int y) const { return &pixels_[Offset(x, y)]; }

    // Any PNG (grey, RGB, palette) comes back as RGBA; nullopt when it cannot be read.
    static std::optional<Image> LoadPng(const std::filesystem::path& path);
    bool SavePng(const std::filesystem::path& path) const;
    // The same pixels uncompressed (see engine/render/PixelBuffer.h, LoadRaw): the
    // game reads these at start far faster than it decodes PNG pages.
    bool SaveRaw(const std::filesystem::path& path) const;

    // Copies `source` with its top-left at (x, y) and repeats its edge pixels `border`
    // pixels outward, so linear filtering at the sprite's edge samples its own colours.
    void BlitExtruded(const Image& source, int x, int y, int border);

    // Gives fully transparent pixels next to visible ones the average colour of those
    // neighbours (alpha stays 0): the renderer filters straight alpha, and the black that
    // the rasteriser leaves there would otherwise darken every soft or anti-aliased edge.
    void BleedIntoTransparent(int passes);

    // Every pixel fully opaque: the game may then draw it without blending.
    bool Opaque() const;

    // Each 2 x 2 block averaged into one pixel (an odd last row or column on
    // its own), colours weighted by their alpha so edges keep their colour.
    Image HalfSize() const;

  private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width_ + x) * 4; }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace artbaker
