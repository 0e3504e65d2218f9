#include "engine/tween/TweenNodes.h"

namespace eng {

uint32_t TweenNodes::Allocate() {
    if (!free_.empty()) {
        uint32_t slot = free_.back();
        free_.pop_back();
        return slot;
    }
    states_.emplace_back();
    extras_.emplace_back();
    return static_cast<uint32_t>(states_.size() - 1);
}

uint32_t TweenNodes::Resolve(TweenId id) const {
    if (id.generation == 0 || id.index >= states_.size()) return kNone;
    return states_[id.index].generation == id.generation ? id.index : kNone;
}

void TweenNodes::Retire(uint32_t slot) {
    NodeState& s = states_[slot];
    if (s.flags & kNodeDone) return;
    s.flags |= kNodeDone;
    s.generation = s.generation == UINT32_MAX ? 1 : s.generation + 1;
    for (const SequenceChild& child : extras_[slot].children) Retire(child.slot);
}

void TweenNodes::Free(uint32_t slot) {
    for (const SequenceChild& child : extras_[slot].children) Free(child.slot);
    uint32_t generation = states_[slot].generation;
    states_[slot] = NodeState{};
    states_[slot].generation = generation;
    extras_[slot] = NodeExtras{};
    free_.push_back(slot);
}

}  // namespace eng
