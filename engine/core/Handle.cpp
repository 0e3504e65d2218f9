/*
 * Reuses freed slots, last freed first, and raises a slot's generation on release so that old
 * handles stop matching.
 */
#include "engine/core/Handle.h"

namespace eng {

Handle HandlePool::Allocate() {
    if (!free_.empty()) {
        uint32_t index = free_.back();
        free_.pop_back();
        return {index, generations_[index]};
    }
    generations_.push_back(1);
    return {static_cast<uint32_t>(generations_.size() - 1), 1};
}

void HandlePool::Release(Handle h) {
    if (!Alive(h)) return;
    uint32_t& gen = generations_[h.index];
    // Wraps to 1, since 0 means no handle.
    gen = gen == UINT32_MAX ? 1 : gen + 1;
    free_.push_back(h.index);
}

HandlePool& ObjectHandles() {
    static HandlePool pool;
    return pool;
}

}  // namespace eng
