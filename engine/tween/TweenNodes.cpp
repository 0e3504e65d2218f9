/*
 * Hands out node slots and takes them back in two steps. Retire makes ids stale but leaves
 * properties and callbacks in place; Free destroys them and recycles the slot. Free leaves the
 * generation alone, so without Retire first an old id would resolve to the slot's next user.
 */
#include "engine/tween/TweenNodes.h"

namespace eng {

TweenNodes::~TweenNodes() {
    for (uint32_t slot = 0; slot < states_.size(); ++slot) DestroyProperty(slot);
}

uint32_t TweenNodes::Allocate() {
    if (!free_.empty()) {
        uint32_t slot = free_.back();
        free_.pop_back();
        return slot;
    }
    auto slot = static_cast<uint32_t>(states_.size());
    // Slot 1024 is the first to need chunk 1, so the second chunk is added there.
    if ((slot >> kChunkBits) >= boxes_.size())
        boxes_.push_back(std::make_unique<PropertyBox[]>(1u << kChunkBits));
    states_.emplace_back();
    generations_.push_back(1);
    extras_.emplace_back();
    return slot;
}

uint32_t TweenNodes::Resolve(TweenId id) const {
    if (id.generation == 0 || id.index >= generations_.size()) return kNone;
    return generations_[id.index] == id.generation ? id.index : kNone;
}

void TweenNodes::Retire(uint32_t slot) {
    NodeState& s = states_[slot];
    if (s.flags & kNodeDone) return;
    s.flags |= kNodeDone;
    uint32_t& generation = generations_[slot];
    // Wraps to 1 because Resolve rejects generation 0.
    generation = generation == UINT32_MAX ? 1 : generation + 1;
    for (const SequenceChild& child : extras_[slot].children) Retire(child.slot);
}

void TweenNodes::Free(uint32_t slot) {
    for (const SequenceChild& child : extras_[slot].children) Free(child.slot);
    // Must precede the state reset, which clears the boxed flag it reads.
    DestroyProperty(slot);
    states_[slot] = NodeState{};
    extras_[slot] = NodeExtras{};
    free_.push_back(slot);
}

void TweenNodes::DestroyProperty(uint32_t slot) {
    NodeState& s = states_[slot];
    // A heap property belongs to the extras, so destroying it here would do so twice.
    if (s.flags & kNodeBoxed) s.property->~TweenProperty();
    s.property = nullptr;
    s.flags &= ~kNodeBoxed;
}

}  // namespace eng
