#pragma once
// RGBA pixels, 8 bits a channel, rows from the top: what atlas pages load
// into and what screenshots read back.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

struct PixelBuffer {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    PixelBuffer() = default;
    PixelBuffer(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    bool empty() const { return width <= 0 || height <= 0; }
    Rgba At(int x, int y) const;
    void Set(int x, int y, Rgba c);
    void Fill(Rgba c);

    // Null-free error reporting: false and a logged line naming the file.
    static bool LoadPng(const std::string& path, PixelBuffer& out);
    // The art baker's uncompressed pages: "PHRGBA1\n", width and height as
    // 32-bit little-endian numbers, then the pixels. False (silent) when the
    // file is missing; false and logged when it is not such a file.
    static bool LoadRaw(const std::string& path, PixelBuffer& out);
    // Only the size of such a file, checked against its length; the same
    // answers as LoadRaw but nothing read beyond the header.
    static bool ReadRawSize(const std::string& path, int& width, int& height);
    bool WritePng(const std::string& path) const;
};

}  // namespace eng
