#pragma once
// The baking metadata on a source's root <svg> element.
#include <array>
#include <optional>
#include <string_view>

namespace artbaker {

struct SvgHeader {
    double pivotX = 0.5;                      // 0..1 from the left
    double pivotY = 0.5;                      // 0..1 from the bottom
    std::optional<std::array<int, 4>> slice;  // left, top, right, bottom in px

    // Throws std::runtime_error saying what is wrong (the caller adds the file name).
    // Only data-pivot and data-slice are known; any other data-* attribute on the root
    // is reported, since a misspelt one would otherwise be dropped without a word.
    static SvgHeader Parse(std::string_view svgText);
};

}  // namespace artbaker
