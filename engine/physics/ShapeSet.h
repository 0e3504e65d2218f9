#pragma once
// Colliders' shapes as they stood at one moment, copied out of the physics
// world so the set may outlive them: box tests against each shape (a walk-grid
// rescan), and which shapes moved, came or went between two moments.
#include <vector>

#include "engine/core/Math.h"

class b2Fixture;

namespace eng {

// A world-space box, lowest corner first.
struct WorldBox {
    Vec2 lo, hi;
};

class ShapeSet {
public:
    ShapeSet();
    ShapeSet(const ShapeSet&);
    ShapeSet(ShapeSet&&) noexcept;
    ShapeSet& operator=(const ShapeSet&);
    ShapeSet& operator=(ShapeSet&&) noexcept;
    ~ShapeSet();

    // Copies the fixture's shape where its body stands now.
    void Add(const b2Fixture& fixture);
    int Count() const;
    // No box outside this one can overlap shape `part`.
    WorldBox Reach(int part) const;
    bool Overlaps(int part, Vec2 centre, Vec2 size) const;
    // The reach of every shape that one of the two sets holds and the other
    // does not; the same shape in the same place counts as the same.
    std::vector<WorldBox> ChangesSince(const ShapeSet& earlier) const;

private:
    struct Part;
    std::vector<Part> parts_;
};

}  // namespace eng
