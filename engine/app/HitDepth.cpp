/*
 * Walks an object's subtree depth first and keeps the key that draws last, passing one optional
 * down the recursion; it stays empty when no enabled drawable is found.
 */
#include "engine/app/HitDepth.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/WorldDrawable.h"

namespace eng {
namespace {

// Walks the tree in place: hit tests run often and must not allocate.
void FrontMost(const GameObject& object, std::optional<DrawKey>& front) {
    // Children of an inactive object are inactive in the hierarchy too, so the whole branch can be
    // dropped.
    if (!object.activeInHierarchy()) return;
    if (const auto* d = object.GetComponent<WorldDrawable>(); d && d->isActiveAndEnabled()) {
        DrawKey key = d->drawKey();
        if (!front || DrawsBefore(*front, key)) front = key;
    }
    for (const Transform* child : object.transform().children()) {
        const GameObject& o = child->gameObject();
        // Only children are tested for a collider, so the object asked about is measured even
        // though it has its own.
        if (!o.GetComponent<Collider2D>()) FrontMost(o, front);
    }
}

}  // namespace

std::optional<DrawKey> HitDepth::Of(const GameObject& object) {
    std::optional<DrawKey> front;
    FrontMost(object, front);
    return front;
}

}  // namespace eng
