/*
 * Computes the content's height from its active children and the grid's measures.
 */
#include "game/economy/GridContent.h"

#include "engine/canvas/GridLayout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"

namespace game::GridContent {

void FitHeight(eng::GameObject& content, float bottomMargin) {
    auto* grid = content.GetComponent<eng::GridLayout>();
    auto* rect = content.GetComponent<eng::RectTransform>();
    if (!grid || !rect) return;
    int items = 0;
    for (eng::Transform* child : content.transform().children()) items += child->gameObject().activeSelf() ? 1 : 0;
    const int columns = grid->columns();
    // Rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows. No items give 0 rows and height
    // 0, without the margin.
    const int rows = (items + columns - 1) / columns;
    const float height = rows > 0 ? rows * grid->cellSize.y + (rows - 1) * grid->spacing.y + bottomMargin : 0;
    rect->SetSizeDelta({rect->sizeDelta().x, height});
}

}  // namespace game::GridContent
