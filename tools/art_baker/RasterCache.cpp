/*
 * Names cache entries by a hash of everything that decides their pixels, and deletes entries no
 * longer wanted. A changed sprite gets a new key instead of overwriting its old entry, so the
 * folder grows until Prune runs.
 */
#include "tools/art_baker/RasterCache.h"

#include <cstdint>
#include <cstdio>

namespace artbaker {
namespace {

// Bumped whenever the rasteriser's arguments change, so old entries stop matching.
constexpr std::string_view kRasterVersion = "rsvg-96dpi-1";

std::uint64_t Fnv1a(std::uint64_t hash, std::string_view bytes) {
    for (const char c : bytes) {
        // Without the cast, bytes from 0x80 up would be sign-extended where char is signed, and
        // keys would differ between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

}  // namespace

std::string RasterCache::Key(std::string_view spriteName, std::string_view svgText) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    hash = Fnv1a(hash, kRasterVersion);
    // The zero byte keeps neighbouring fields apart: "ab" + "c" and "a" + "bc" would otherwise
    // hash alike.
    hash = Fnv1a(hash, std::string_view("\0", 1));
    hash = Fnv1a(hash, spriteName);
    hash = Fnv1a(hash, std::string_view("\0", 1));
    hash = Fnv1a(hash, svgText);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

void RasterCache::EnsureFolder() const {
    std::filesystem::create_directories(folder_);
}

void RasterCache::Prune(const std::set<std::string>& keep) const {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string file = entry.path().filename().string();
        // Cutting at the first dot gives the same key for "key.png" and "key.pending.png".
        const std::size_t dot = file.find('.');
        if (!keep.contains(file.substr(0, dot))) std::filesystem::remove(entry.path(), error);
    }
}

}  // namespace artbaker
