#pragma once
// Generational handles: an index into a slot table plus the generation the
// slot had when the handle was made. A stale handle (its object destroyed,
// the slot reused) is detected by the generation and never dereferenced.
#include <cstdint>
#include <vector>

namespace eng {

struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 = no handle
    bool IsNull() const { return generation == 0; }
    bool operator==(const Handle&) const = default;
};

class HandlePool {
public:
    Handle Allocate();
    void Release(Handle h);
    bool Alive(Handle h) const {
        return h.generation != 0 && h.index < generations_.size() && generations_[h.index] == h.generation;
    }

private:
    std::vector<uint32_t> generations_;
    std::vector<uint32_t> free_;
};

// The handles of every live GameObject. Tweens, routines and event handlers
// hold an object's handle to learn cheaply whether it still exists.
HandlePool& ObjectHandles();
inline bool IsAlive(Handle object) { return ObjectHandles().Alive(object); }

}  // namespace eng
