#include "engine/render/WorldPass.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldDrawable.h"

namespace eng {
namespace {

struct Item {
    int order;
    float y;
    uint64_t serial;
    WorldDrawable* drawable;
};

bool DrawsBefore(const Item& a, const Item& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.y != b.y) return a.y > b.y;  // higher up is further back
    return a.serial < b.serial;
}

}  // namespace

void WorldPass::Build(const Camera& camera, DrawList& list, WorldPassStats& stats) {
    static std::vector<Item> items;  // reused: no allocation per frame
    items.clear();
    list.SetView(camera.WorldToPixel());
    const WorldRect view = camera.viewBounds();
    for (WorldDrawable* d : WorldDrawable::enabled()) {
        if (!camera.Sees(d->gameObject().layer()) || d->gameObject().isDestroying()) continue;
        WorldRect bounds;
        if (d->WorldBounds(bounds) && !bounds.Overlaps(view)) {
            ++stats.culled;
            continue;
        }
        items.push_back({d->sortingOrder, d->transform().position().y, d->serial(), d});
    }
    std::sort(items.begin(), items.end(), DrawsBefore);
    for (const Item& it : items) {
        list.SetBlend(it.drawable->blendMode);
        it.drawable->Submit(list);
    }
    list.SetBlend(BlendMode::Alpha);
    stats.drawn += static_cast<int>(items.size());
}

}  // namespace eng
