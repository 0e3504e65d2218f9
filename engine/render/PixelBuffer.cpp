#include "engine/render/PixelBuffer.h"

// The engine's only stb_image users; static so the art tools can link their own.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#ifdef PH_HAVE_ZLIB
#include <zlib.h>

#include <cstdlib>

// stb's own deflate spent most of a screenshot's time; zlib's fastest level
// is several times quicker and the files barely grow. Memory as stb frees it.
static unsigned char* ZlibCompress(unsigned char* data, int length, int* outLength, int /*quality*/) {
    uLongf capacity = compressBound(static_cast<uLong>(length));
    auto* out = static_cast<unsigned char*>(std::malloc(capacity));
    if (!out) return nullptr;
    if (compress2(out, &capacity, data, static_cast<uLong>(length), Z_BEST_SPEED) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    *outLength = static_cast<int>(capacity);
    return out;
}
#define STBIW_ZLIB_COMPRESS ZlibCompress
#endif
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <SDL.h>

#include <cstring>

#include "engine/core/Log.h"

namespace eng {

Rgba PixelBuffer::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void PixelBuffer::Set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void PixelBuffer::Fill(Rgba c) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) Set(x, y, c);
}

bool PixelBuffer::LoadPng(const std::string& path, PixelBuffer& out) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        Log::Error("cannot load image '" + path + "': " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown"));
        return false;
    }
    out.width = w;
    out.height = h;
    out.rgba.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return true;
}

bool PixelBuffer::WritePng(const std::string& path) const {
    // One fixed row filter ("up") instead of trying all five on every row:
    // about as small for flat art, at a fraction of the time.
    stbi_write_force_png_filter = 2;
    if (empty() || !stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error("cannot write image '" + path + "'");
        return false;
    }
    return true;
}

}  // namespace eng

namespace eng {

namespace {

// Opens a baked page and reads its header; null (logged when the file is
// there but no such page) otherwise.
SDL_RWops* OpenRaw(const std::string& path, int& width, int& height) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    char magic[8] = {};
    uint32_t size[2] = {0, 0};
    const Sint64 total = SDL_RWsize(rw);
    const bool ok = SDL_RWread(rw, magic, 1, 8) == 8 && std::memcmp(magic, "PHRGBA1\n", 8) == 0 &&
                    SDL_RWread(rw, size, sizeof size, 1) == 1 && size[0] > 0 && size[1] > 0 && size[0] <= 16384 &&
                    size[1] <= 16384 && total == 16 + static_cast<Sint64>(size[0]) * size[1] * 4;
    if (!ok) {
        SDL_RWclose(rw);
        Log::Error(path + ": not a baked page (bad header or size)");
        return nullptr;
    }
    width = static_cast<int>(size[0]);
    height = static_cast<int>(size[1]);
    return rw;
}

}  // namespace

bool PixelBuffer::LoadRaw(const std::string& path, PixelBuffer& out) {
    int width = 0, height = 0;
    SDL_RWops* rw = OpenRaw(path, width, height);
    if (!rw) return false;
    out = PixelBuffer(width, height);
    const bool ok = SDL_RWread(rw, out.rgba.data(), 1, out.rgba.size()) == out.rgba.size();
    SDL_RWclose(rw);
    if (!ok) Log::Error(path + ": not a baked page (bad header or size)");
    return ok;
}

bool PixelBuffer::ReadRawSize(const std::string& path, int& width, int& height) {
    SDL_RWops* rw = OpenRaw(path, width, height);
    if (rw) SDL_RWclose(rw);
    return rw != nullptr;
}

}  // namespace eng
