/*
 * Turns the enabled drawables into one camera's triangles: filter and cull, sort by draw key, then
 * submit in that order. Counts are added to the caller's stats, so one struct can sum several
 * cameras.
 */
#include "engine/render/WorldPass.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldDrawable.h"

namespace eng {
namespace {

struct Item {
    DrawKey key;
    WorldDrawable* drawable;
};

}  // namespace

void WorldPass::Build(const Camera& camera, DrawList& list, WorldPassStats& stats) {
    // Shared by every call, so WorldBounds and Submit must not lead back into Build.
    static std::vector<Item> items;  // reused: no allocation per frame
    items.clear();
    // Set before any Submit, since text reads the view to choose its font size.
    list.SetView(camera.WorldToPixel());
    const WorldRect view = camera.viewBounds();
    for (WorldDrawable* d : WorldDrawable::enabled()) {
        if (!camera.Sees(d->gameObject().layer()) || d->gameObject().isDestroying()) continue;
        WorldRect bounds;
        if (d->WorldBounds(bounds) && !bounds.Overlaps(view)) {
            ++stats.culled;
            continue;
        }
        items.push_back({d->drawKey(), d});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return DrawsBefore(a.key, b.key); });
    for (const Item& it : items) {
        list.SetBlend(it.drawable->blendMode);
        it.drawable->Submit(list);
    }
    // Keeps the last drawable's mode from carrying over to whatever is added next.
    list.SetBlend(BlendMode::Alpha);
    stats.drawn += static_cast<int>(items.size());
}

}  // namespace eng
