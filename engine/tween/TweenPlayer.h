#pragma once
// Shows nodes at a time. A node's time runs from 0 to delay + duration *
// loops; the player maps it onto the loop, the ease and the property, and a
// sequence's own (eased, looped) position onto its children. Children are
// visited in start order going forwards and in reverse going backwards, so
// consecutive tweens of one property hand over cleanly even when one frame
// jumps over several of them.
#include <cstdint>
#include <functional>

#include "engine/tween/TweenNodes.h"

namespace eng {

class TweenPlayer {
  public:
    explicit TweenPlayer(TweenNodes& nodes) : nodes_(nodes) {}

    // Shows the top-level node `root` at `time`, running its callbacks.
    // Returns false when a callback or setter killed it on the way.
    bool Play(uint32_t root, double time);

    // Times within this of the end count as the end, so a frame that lands a
    // rounding error short of a tween's end still completes it.
    static constexpr double kTimeEpsilon = 1e-5;
    static double ClampTime(double time, double full);

  private:
    bool Render(uint32_t slot, double time, bool callbacks);
    bool Show(uint32_t slot, int64_t loop, double progress, bool callbacks);
    bool RenderSequence(uint32_t slot, int64_t loop, double position, bool callbacks);
    bool RenderChildren(uint32_t slot, double from, double to, bool callbacks);
    // After a jump back to the start: the children have not been reached in the new pass.
    void ResetPass(uint32_t slot);
    bool Invoke(uint32_t slot, std::function<void()> NodeExtras::*which);
    bool RootAlive() const { return !(nodes_.state(root_).flags & kNodeDone); }

    TweenNodes& nodes_;
    uint32_t root_ = 0;
};

}  // namespace eng
