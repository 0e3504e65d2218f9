/*
 * Arrange numbers the active children that have a RectTransform and turns each number into a row
 * and column, with columns() giving the row length. It places them through RectTransform setters,
 * so what lies below a resized child is laid out again too.
 */
#include "engine/canvas/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace eng {

void GridLayout::Reflect(Reflector& r) {
    r.Field("cellSize", cellSize);
    r.Field("spacing", spacing);
    r.Field("constraintCount", constraintCount);
}

int GridLayout::columns() const {
    if (constraintCount > 0) return constraintCount;
    auto* rt = gameObject().GetComponent<RectTransform>();
    float width = rt ? rt->rect().width : 0;
    float step = cellSize.x + spacing.x;
    // The last cell needs no spacing after it, so one spacing is added to the width: 320 wide,
    // cells of 100 and spacing 10 give 330 / 110 = 3.
    return std::max(1, step > 0 ? static_cast<int>(std::floor((width + spacing.x) / step)) : 1);
}

void GridLayout::Arrange() {
    const int cols = columns();
    int i = 0;
    for (Transform* c : transform().children()) {
        if (!c->gameObject().activeSelf()) continue;
        auto* rt = c->gameObject().GetComponent<RectTransform>();
        if (!rt) continue;
        int col = i % cols, row = i / cols;
        ++i;
        Vec2 p = rt->pivot();
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetSizeDelta(cellSize);
        rt->SetAnchoredPosition({col * (cellSize.x + spacing.x) + p.x * cellSize.x,
                                 -(row * (cellSize.y + spacing.y) + (1 - p.y) * cellSize.y)});
    }
}

}  // namespace eng
