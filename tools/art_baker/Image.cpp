/*
 * Keeps a picture as one packed buffer of width * height * 4 bytes, reads and writes it through
 * stb or as a raw dump, and reworks its pixels for texture filtering. The colour of an invisible
 * pixel matters here: BleedIntoTransparent fills it in without touching alpha, so Opaque answers
 * the same before and after. HalfSize weights colour by alpha and so drops that filled-in colour,
 * which means a halved picture needs its own bleed. File failures come back as nullopt or false.
 */
#include "tools/art_baker/Image.h"

#include <cstdio>
#include <algorithm>

// The only user of stb_image and stb_image_write in this library; static so the
// engine's own copy of them (screenshots) cannot clash at link time.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace artbaker {

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4, 0) {}

std::optional<Image> Image::LoadPng(const std::filesystem::path& path) {
    int w = 0;
    int h = 0;
    int channels = 0;
    // The final 4 makes stb expand every source to RGBA; `channels` receives the file's own count
    // and is not needed.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) return std::nullopt;
    Image image(w, h);
    std::copy(data, data + image.pixels_.size(), image.pixels_.begin());
    stbi_image_free(data);
    return image;
}

bool Image::SavePng(const std::filesystem::path& path) const {
    return stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4) != 0;
}

bool Image::SaveRaw(const std::filesystem::path& path) const {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // The header is 16 bytes: the 8-byte tag, then width and height as 32-bit values in the byte
    // order of the machine that bakes.
    const std::uint32_t size[2] = {static_cast<std::uint32_t>(width_), static_cast<std::uint32_t>(height_)};
    bool ok = std::fwrite("PHRGBA1\n", 1, 8, f) == 8 && std::fwrite(size, sizeof size, 1, f) == 1 &&
              std::fwrite(pixels_.data(), 1, pixels_.size(), f) == pixels_.size();
    // fclose writes out what is still buffered, so its result counts too. It stands before `ok` so
    // the file is closed even after a failed write.
    return std::fclose(f) == 0 && ok;
}

void Image::BlitExtruded(const Image& source, int x, int y, int border) {
    for (int sy = -border; sy < source.height_ + border; ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= height_) continue;
        // Clamping is what repeats the edge: for a source 4 high with border 2, sy runs -2..5 and
        // cy is 0, 0, 0, 1, 2, 3, 3, 3.
        const int cy = std::clamp(sy, 0, source.height_ - 1);
        for (int sx = -border; sx < source.width_ + border; ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= width_) continue;
            const int cx = std::clamp(sx, 0, source.width_ - 1);
            std::copy_n(source.Pixel(cx, cy), 4, Pixel(tx, ty));
        }
    }
}

void Image::BleedIntoTransparent(int passes) {
    std::vector<bool> coloured(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            coloured[static_cast<std::size_t>(y) * width_ + x] = Pixel(x, y)[3] > 0;

    for (int pass = 0; pass < passes; ++pass) {
        // New pixels are marked in a copy, so they feed their neighbours only from the next pass
        // on. Colour thus spreads one pixel per pass in all eight directions, whatever the scan
        // order.
        std::vector<bool> next = coloured;
        bool changed = false;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (coloured[static_cast<std::size_t>(y) * width_ + x]) continue;
                int sum[3] = {0, 0, 0};
                int count = 0;
                for (int ny = std::max(0, y - 1); ny <= std::min(height_ - 1, y + 1); ++ny) {
                    for (int nx = std::max(0, x - 1); nx <= std::min(width_ - 1, x + 1); ++nx) {
                        if (!coloured[static_cast<std::size_t>(ny) * width_ + nx]) continue;
                        const std::uint8_t* p = Pixel(nx, ny);
                        for (int c = 0; c < 3; ++c) sum[c] += p[c];
                        ++count;
                    }
                }
                if (count == 0) continue;
                std::uint8_t* p = Pixel(x, y);
                for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(sum[c] / count);
                next[static_cast<std::size_t>(y) * width_ + x] = true;
                changed = true;
            }
        }
        coloured.swap(next);
        // A pass that filled nothing leaves the mask as it was, so further passes would do nothing
        // either.
        if (!changed) break;
    }
}

bool Image::Opaque() const {
    for (std::size_t i = 3; i < pixels_.size(); i += 4)
        if (pixels_[i] != 255) return false;
    // A picture without pixels does not count as opaque.
    return !pixels_.empty();
}

Image Image::HalfSize() const {
    // Rounds up, so a width of 5 gives 3 and the last output column covers source column 4 alone.
    // Every block therefore holds at least one pixel and `count` is never 0.
    Image half((width_ + 1) / 2, (height_ + 1) / 2);
    for (int y = 0; y < half.height_; ++y)
        for (int x = 0; x < half.width_; ++x) {
            int colour[3] = {0, 0, 0}, alpha = 0, count = 0;
            for (int sy = 2 * y; sy < std::min(2 * y + 2, height_); ++sy)
                for (int sx = 2 * x; sx < std::min(2 * x + 2, width_); ++sx) {
                    const std::uint8_t* p = Pixel(sx, sy);
                    for (int c = 0; c < 3; ++c) colour[c] += p[c] * p[3];
                    alpha += p[3];
                    ++count;
                }
            std::uint8_t* out = half.Pixel(x, y);
            // One pixel of red 200 at alpha 255 beside three clear ones gives (51000 + 127) / 255
            // = 200, so the red is not darkened; alpha becomes (255 + 2) / 4 = 64. A fully clear
            // block has no weight to divide by and turns black.
            for (int c = 0; c < 3; ++c) out[c] = alpha > 0 ? static_cast<std::uint8_t>((colour[c] + alpha / 2) / alpha) : 0;
            out[3] = static_cast<std::uint8_t>((alpha + count / 2) / count);
        }
    return half;
}

}  // namespace artbaker
