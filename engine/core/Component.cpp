/*
 * Turns changes of the enabled flag and of the object's activity into lifecycle hooks.
 * RefreshEnabledState compares the wanted state with what was already delivered, so repeated calls
 * are harmless.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace eng {

Transform& Component::transform() const { return gameObject_->transform(); }
Handle Component::handle() const { return gameObject_->handle(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_->activeInHierarchy() && !gameObject_->isDestroying();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshEnabledState();
}

void Component::RefreshEnabledState() {
    if (destroyed_) return;
    bool shouldBeEnabled = enabled_ && gameObject_->activeInHierarchy();
    if (shouldBeEnabled && !awoken_) {
        // Each flag is set before its hook runs, so a hook that comes back here through SetEnabled
        // isn't delivered twice.
        awoken_ = true;
        Awake();
    }
    if (shouldBeEnabled && !enabledCalled_) {
        enabledCalled_ = true;
        OnEnable();
    } else if (!shouldBeEnabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

}  // namespace eng
