#pragma once
// A tween or sequence by slot and generation. A finished or killed tween's
// slot gets a new generation, so old ids are recognised and ignored.
#include <cstdint>

namespace eng {

struct TweenId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 = no tween
    bool IsNull() const { return generation == 0; }
    bool operator==(const TweenId&) const = default;
};

}  // namespace eng
