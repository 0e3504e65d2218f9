#pragma once
// Makes a scroll view's content (anchored at the top) as tall as the rows its
// grid layout needs for the active children, plus a margin below, so a list
// of any length scrolls to its last row.
namespace eng {
class GameObject;
}

namespace game::GridContent {

void FitHeight(eng::GameObject& content, float bottomMargin);

}  // namespace game::GridContent
