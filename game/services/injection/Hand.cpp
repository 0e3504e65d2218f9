/*
 * Tracks the target under a held hand by testing a single point against the "TargetItem" layer.
 * The target found is remembered in targetHand until the point is over no target at all.
 */
#include "game/services/injection/Hand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "game/services/injection/TargetItem.h"

namespace game {

void Hand::Reflect(eng::Reflector& r) {
    Item::Reflect(r);
    r.State("targetHandMask", targetHandMask);
    r.Field("PosRayCast", PosRayCast);
    r.State("targetHand", targetHand ? &targetHand->gameObject() : nullptr);
}

void Hand::Init() {
    Item::Init();
    // A replay starts with no remembered target, so the first one touched is selected afresh.
    targetHand = nullptr;
    targetHandMask = static_cast<int>(eng::Layers::Mask({"TargetItem"}));
}

void Hand::SelectedUpdate() {
    const eng::Vec2 at = (PosRayCast ? PosRayCast->transform() : transform()).position().xy();
    const auto hits = eng::Physics2D::OverlapPointAll(at, static_cast<uint32_t>(targetHandMask));
    if (!hits.empty()) {
        auto* target = hits.front().object->GetComponent<TargetItem>();
        // The check on targetHand makes Selected run once on arrival, not on each update spent
        // there.
        if (target && !targetHand) {
            targetHand = target;
            target->Selected();
        }
    } else if (targetHand) {
        targetHand->DeSelected();
        targetHand = nullptr;
    }
}

}  // namespace game
