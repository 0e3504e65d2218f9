#pragma once
#include <cstdint>

namespace eng {

// Restart: every loop plays from the start. Yoyo: every other loop plays
// backwards. Incremental: every loop continues from where the last one ended.
enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

// SetLoops(kLoopForever) never completes.
inline constexpr int kLoopForever = -1;

}  // namespace eng
