#pragma once
// Where a world drawable falls in the draw order: by sorting order, then by y
// (lower on the screen in front), then by creation.
#include <cstdint>

namespace eng {

struct DrawKey {
    int sortingOrder = 0;
    float y = 0;
    uint64_t serial = 0;
};

// Whether a is drawn before (behind) b.
inline bool DrawsBefore(const DrawKey& a, const DrawKey& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.y != b.y) return a.y > b.y;  // higher up is further back
    return a.serial < b.serial;
}

}  // namespace eng
