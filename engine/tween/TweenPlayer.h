#pragma once
// Shows nodes at a time. A node's time runs from 0 to delay + duration *
// loops; the player maps it onto the loop, the ease and the property, and a
// sequence's own (eased, looped) position onto its children. Children are
// visited in start order going forwards and in reverse going backwards, so
// consecutive tweens of one property hand over cleanly even when one frame
// jumps over several of them.
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenNodes.h"

namespace eng {

class TweenPlayer {
  public:
    explicit TweenPlayer(TweenNodes& nodes) : nodes_(nodes) {}

    // Shows the top-level node `root` at `time`, running its callbacks.
    // Returns false when a callback or setter killed it on the way.
    bool Play(uint32_t root, double time) {
        root_ = root;
        // Most frames of most tweens: started, midway, no callbacks. This is
        // Render with every branch that cannot apply left out, inline in the
        // manager's loop.
        NodeState& s = nodes_.state(root);
        if ((s.flags & (kNodeStarted | kNodeSequence | kNodeCallbacks)) == kNodeStarted && s.property &&
            time >= s.delay && time < s.full) {
            s.last = time;
            Pose pose = PoseAt(s, time);
            s.property->Apply(static_cast<float>(Eased(s, pose)), Increments(s, pose));
            return RootAlive();
        }
        return Render(root, time, true);
    }

    // Times within this of the end count as the end, so a frame that lands a
    // rounding error short of a tween's end still completes it.
    static constexpr double kTimeEpsilon = 1e-5;
    static double ClampTime(double time, double full) {
        if (time <= 0) return 0;
        if (time >= full - kTimeEpsilon) return full;
        return time;
    }

  private:
    // Where a node's time falls: which loop, and how far into it (0..1).
    struct Pose {
        int64_t loop = 0;
        double progress = 1;
    };
    static Pose PoseAt(const NodeState& s, double time) {
        Pose pose;
        if (time < s.full && s.duration > 0) {
            double loops = (time - s.delay) * s.rate;
            pose.loop = static_cast<int64_t>(loops);
            pose.progress = loops - static_cast<double>(pose.loop);
        } else if (s.duration > 0) {
            pose.loop = s.loops - 1;  // the end of the last loop
        }
        return pose;
    }
    // Yoyo loops play backwards every other time; Linear stays in double, as
    // a sequence maps it onto its children's times.
    static double Eased(const NodeState& s, Pose pose) {
        double p = (s.loopType == LoopType::Yoyo && pose.loop % 2 == 1) ? 1 - pose.progress : pose.progress;
        return s.ease == Ease::Linear ? p : ApplyEase(s.ease, static_cast<float>(p));
    }
    static int Increments(const NodeState& s, Pose pose) {
        return s.loopType == LoopType::Incremental ? static_cast<int>(pose.loop) : 0;
    }

    bool Render(uint32_t slot, double time, bool callbacks);
    bool Show(uint32_t slot, Pose pose, bool callbacks);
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
