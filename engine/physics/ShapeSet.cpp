#include "engine/physics/ShapeSet.h"

#include <algorithm>
#include <box2d/box2d.h>

namespace eng {

struct ShapeSet::Part {
    b2PolygonShape polygon;  // used unless round
    b2CircleShape circle;
    bool round = false;
    b2Transform place;
    WorldBox reach;
    // Set for a rectangle square to the axes, whose test needs no general
    // distance query (walls and most furniture).
    bool square = false;
    WorldBox core;
    // Kind, radius and world points: equal exactly when shape and place are.
    std::vector<float> key;

    const b2Shape& shape() const {
        if (round) return circle;
        return polygon;
    }
};

ShapeSet::ShapeSet() = default;
ShapeSet::ShapeSet(const ShapeSet&) = default;
ShapeSet::ShapeSet(ShapeSet&&) noexcept = default;
ShapeSet& ShapeSet::operator=(const ShapeSet&) = default;
ShapeSet& ShapeSet::operator=(ShapeSet&&) noexcept = default;
ShapeSet::~ShapeSet() = default;

void ShapeSet::Add(const b2Fixture& fixture) {
    Part part;
    part.place = fixture.GetBody()->GetTransform();
    const b2Shape& shape = *fixture.GetShape();
    std::vector<b2Vec2> points;
    if (shape.GetType() == b2Shape::e_circle) {
        part.round = true;
        part.circle = static_cast<const b2CircleShape&>(shape);
        points.push_back(part.circle.m_p);
    } else if (shape.GetType() == b2Shape::e_polygon) {
        part.polygon = static_cast<const b2PolygonShape&>(shape);
        points.assign(part.polygon.m_vertices, part.polygon.m_vertices + part.polygon.m_count);
    } else {
        return;  // the colliders build circles and polygons only
    }
    part.key = {float(shape.GetType()), shape.m_radius};
    for (const b2Vec2& p : points) {
        const b2Vec2 world = b2Mul(part.place, p);
        part.key.push_back(world.x);
        part.key.push_back(world.y);
    }
    b2AABB bounds;
    part.shape().ComputeAABB(&bounds, part.place, 0);
    if (!part.round && points.size() == 4) {
        const float* k = part.key.data() + 2;  // x0 y0 x1 y1 ...
        const bool firstEdgeFlat = k[1] == k[3] && k[2] == k[4] && k[5] == k[7] && k[6] == k[0];
        const bool firstEdgeUpright = k[0] == k[2] && k[3] == k[5] && k[4] == k[6] && k[7] == k[1];
        part.square = firstEdgeFlat || firstEdgeUpright;
        const float r = shape.m_radius;
        part.core = {{bounds.lowerBound.x + r, bounds.lowerBound.y + r}, {bounds.upperBound.x - r, bounds.upperBound.y - r}};
    }
    // A probe box overlaps what lies within its own skin and a slop of it.
    const float margin = b2_polygonRadius + b2_linearSlop;
    part.reach = {{bounds.lowerBound.x - margin, bounds.lowerBound.y - margin},
                  {bounds.upperBound.x + margin, bounds.upperBound.y + margin}};
    parts_.push_back(std::move(part));
}

int ShapeSet::Count() const { return static_cast<int>(parts_.size()); }

WorldBox ShapeSet::Reach(int part) const { return parts_[size_t(part)].reach; }

bool ShapeSet::Overlaps(int part, Vec2 centre, Vec2 size) const {
    const Part& p = parts_[size_t(part)];
    if (p.square) {
        // The gap between two boxes square to the axes, against both skins as
        // the general test counts them.
        const float gapX = std::max({0.0f, p.core.lo.x - (centre.x + size.x * 0.5f), (centre.x - size.x * 0.5f) - p.core.hi.x});
        const float gapY = std::max({0.0f, p.core.lo.y - (centre.y + size.y * 0.5f), (centre.y - size.y * 0.5f) - p.core.hi.y});
        const float skins = b2_polygonRadius + p.polygon.m_radius + 10.0f * b2_epsilon;
        return gapX * gapX + gapY * gapY < skins * skins;
    }
    b2PolygonShape box;
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f, {centre.x, centre.y}, 0);
    b2Transform identity;
    identity.SetIdentity();
    return b2TestOverlap(&box, 0, &p.shape(), 0, identity, p.place);
}

std::vector<WorldBox> ShapeSet::ChangesSince(const ShapeSet& earlier) const {
    auto sorted = [](const ShapeSet& set) {
        std::vector<const Part*> parts;
        for (const Part& p : set.parts_) parts.push_back(&p);
        std::sort(parts.begin(), parts.end(), [](const Part* a, const Part* b) { return a->key < b->key; });
        return parts;
    };
    const std::vector<const Part*> now = sorted(*this), before = sorted(earlier);
    std::vector<WorldBox> changes;
    // Walks both key orders side by side; a key on one side only is a change.
    size_t i = 0, j = 0;
    while (i < now.size() || j < before.size()) {
        if (j == before.size() || (i < now.size() && now[i]->key < before[j]->key)) {
            changes.push_back(now[i++]->reach);
        } else if (i == now.size() || before[j]->key < now[i]->key) {
            changes.push_back(before[j++]->reach);
        } else {
            ++i;
            ++j;
        }
    }
    return changes;
}

}  // namespace eng
