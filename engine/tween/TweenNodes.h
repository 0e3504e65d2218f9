#pragma once
// The storage of every tween, sequence and sequence callback ("nodes"). What
// every frame reads sits in compact slot-indexed arrays: the clock states in
// one vector, the properties in fixed boxes beside them (chunks that never
// move), so a frame walks memory in order. Callbacks and a sequence's
// children sit apart in a deque, whose elements never move either, so a
// callback that makes new tweens cannot move the callback that is running.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenProperty.h"

namespace eng {

enum NodeFlag : uint16_t {
    kNodeStarted = 1 << 0,  // start value read, on-start run
    kNodeDone = 1 << 1,     // completed or killed; freed at the end of the update
    kNodePaused = 1 << 2,
    kNodeNested = 1 << 3,    // inside a sequence, which drives its clock
    kNodeUnscaled = 1 << 4,  // runs on real time
    kNodeSequence = 1 << 5,
    kNodeLocked = 1 << 6,     // sequence already playing or nested: no more inserts
    kNodeCallbacks = 1 << 7,  // has an on-start, on-update or on-complete
    kNodeBoxed = 1 << 8,      // property lives in the slot's box, not on the heap
};

// One cache line each, so a frame reads one line per tween.
struct alignas(64) NodeState {
    double elapsed = 0;  // clock of a top-level node: time played, delay included
    double last = -1;    // node time shown last; -1 = not reached in this pass
    double full = 0;     // delay + duration * loops; infinity when looping forever
    double rate = 0;     // 1 / duration: loops per second, saves a division a frame
    float delay = 0;
    float duration = 0;                 // one loop
    TweenProperty* property = nullptr;  // null for sequences and callbacks
    Handle link;
    int32_t loops = 1;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    uint16_t flags = 0;
};

struct SequenceChild {
    double at;
    uint32_t slot;
};

struct NodeExtras {
    std::unique_ptr<TweenProperty> property;  // one too big for a box
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    const void* target = nullptr;
    std::vector<SequenceChild> children;  // sorted by start time, equal times in insert order
    std::vector<Handle> links;            // every non-null link inside a sequence
    int32_t lastLoop = 0;                 // sequence: loop and position shown last
    double lastPosition = 0;
};

class TweenNodes {
  public:
    static constexpr uint32_t kNone = UINT32_MAX;

    TweenNodes() = default;
    TweenNodes(const TweenNodes&) = delete;
    TweenNodes& operator=(const TweenNodes&) = delete;
    ~TweenNodes();

    uint32_t Allocate();
    // Returns the slot, or kNone for a null, finished or killed tween.
    uint32_t Resolve(TweenId id) const;
    TweenId IdOf(uint32_t slot) const { return {slot, generations_[slot]}; }
    // Marks the node and its children done and makes their ids stale.
    void Retire(uint32_t slot);
    // Returns a retired node and its children to the free list.
    void Free(uint32_t slot);

    template <class P, class... Args>
    void EmplaceProperty(uint32_t slot, Args&&... args) {
        NodeState& s = states_[slot];
        if constexpr (sizeof(P) <= sizeof(PropertyBox) && alignof(P) <= alignof(PropertyBox)) {
            s.property = ::new (&Box(slot)) P(std::forward<Args>(args)...);
            s.flags |= kNodeBoxed;
        } else {
            auto property = std::make_unique<P>(std::forward<Args>(args)...);
            s.property = property.get();
            extras_[slot].property = std::move(property);
        }
    }

    NodeState& state(uint32_t slot) { return states_[slot]; }
    const NodeState& state(uint32_t slot) const { return states_[slot]; }
    NodeExtras& extras(uint32_t slot) { return extras_[slot]; }
    const NodeExtras& extras(uint32_t slot) const { return extras_[slot]; }

  private:
    // One cache line: a value tween with small callables fits; bigger
    // properties (paths, shakes, std::function callables) live on the heap.
    struct alignas(64) PropertyBox {
        std::byte bytes[64];
    };
    static constexpr uint32_t kChunkBits = 10;
    PropertyBox& Box(uint32_t slot) { return boxes_[slot >> kChunkBits][slot & ((1u << kChunkBits) - 1)]; }
    void DestroyProperty(uint32_t slot);

    std::vector<NodeState> states_;
    std::vector<uint32_t> generations_;
    std::vector<std::unique_ptr<PropertyBox[]>> boxes_;
    std::deque<NodeExtras> extras_;
    std::vector<uint32_t> free_;
};

}  // namespace eng
