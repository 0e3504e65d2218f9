/*
 * Maintains the shared list of enabled drawables and builds their draw keys. Each object remembers
 * its index in the list, so it can leave without a search.
 */
#include "engine/render/WorldDrawable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace eng {

WorldDrawable::WorldDrawable() : serial_(nextSerial_++) {}

DrawKey WorldDrawable::drawKey() const {
    return {sortingOrder, transform().position().y, serial_};
}

void WorldDrawable::OnEnable() {
    slot_ = static_cast<int>(enabled_.size());
    enabled_.push_back(this);
}

void WorldDrawable::OnDisable() {
    // -1 means not listed, so a repeated disable does nothing.
    if (slot_ < 0) return;
    // Swap-remove: the order here means nothing, drawing sorts.
    WorldDrawable* last = enabled_.back();
    enabled_[slot_] = last;
    last->slot_ = slot_;
    enabled_.pop_back();
    // Must come last: when this object is itself the last entry, the swap has just written its
    // slot.
    slot_ = -1;
}

void WorldDrawable::ReflectDrawable(Reflector& r) {
    r.Field("sortingOrder", sortingOrder);
    r.Enum("blendMode", blendMode, kBlendModeNames);
}

}  // namespace eng
