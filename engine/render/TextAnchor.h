#pragma once
// Where a text block sits: which of its nine points is at the anchor.
#include <array>

#include "engine/core/Math.h"

namespace eng {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

inline constexpr std::array<const char*, 9> kTextAnchorNames = {
    "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};

// 0 left, 1 centre, 2 right
inline int HorizontalOf(TextAnchor a) { return static_cast<int>(a) % 3; }
// 0..1 of the block, y up: the point of the block at the anchor.
inline Vec2 PivotOf(TextAnchor a) {
    int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

}  // namespace eng
