#pragma once
// Places the active children of its object in a grid of equal cells, rows
// from the top, left to right, each child's top-left anchored cell of
// cellSize with spacing between. constraintCount fixes the number of
// columns; 0 fits as many as the width holds. Disabled, it leaves the
// children where they are.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class GridLayout : public Component {
public:
    static constexpr const char* kTypeName = "GridLayout";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override;

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int constraintCount = 0;

    // Runs in the canvas's layout pass; call it to place children at once.
    void Arrange();
    int columns() const;
};

}  // namespace eng
