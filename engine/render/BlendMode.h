#pragma once
// How a draw's colour meets what is already in the target. Only modes every
// SDL renderer has, the software one included, so a window and a headless
// screenshot show the same picture.
//   Alpha:    src * srcA + dst * (1 - srcA), the usual see-through layering
//   Additive: dst + src * srcA, light and glows
//   Multiply: dst * src, stains and shading (white leaves dst as it is)
#include <array>

namespace eng {

enum class BlendMode { Alpha, Additive, Multiply };

inline constexpr std::array<const char*, 3> kBlendModeNames = {"Alpha", "Additive", "Multiply"};

}  // namespace eng
