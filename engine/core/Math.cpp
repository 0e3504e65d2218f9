/*
 * Parses hex colour text into float channels.
 */
#include "engine/core/Math.h"

#include <cstdlib>
#include <cstring>

namespace eng {

Color Color::FromHex(const char* hex) {
    if (!hex || hex[0] != '#') return White();
    size_t len = std::strlen(hex + 1);
    if (len != 6 && len != 8) return White();
    char* end = nullptr;
    unsigned long v = std::strtoul(hex + 1, &end, 16);
    // "#12345G" stops at the G and gives white.
    if (*end != '\0') return White();
    // Six digits get full alpha: FF8000 becomes FF8000FF.
    if (len == 6) v = (v << 8) | 0xFF;
    return {((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f,
            (v & 0xFF) / 255.0f};
}

}  // namespace eng
