#pragma once
// Screen layers, in drawing order: later layers lie above earlier ones.

namespace game {

enum class UILayer { Menu = 0, Popup = 1, Top = 2 };

inline constexpr const char* kUILayerNames[] = {"Menu", "Popup", "Top"};
inline constexpr int kUILayerCount = 3;

}  // namespace game
