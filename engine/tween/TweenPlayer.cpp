#include "engine/tween/TweenPlayer.h"

#include <utility>
#include <vector>

namespace eng {

bool TweenPlayer::Render(uint32_t slot, double time, bool callbacks) {
    NodeState* s = &nodes_.state(slot);
    double previous = s->last;
    bool forward = time >= previous;
    s->last = time;
    if (time < s->delay) {
        // Played back into its delay: show where it started.
        if (!forward && (s->flags & kNodeStarted)) return Show(slot, Pose{0, 0.0}, callbacks);
        return true;
    }
    if (!(s->flags & kNodeStarted)) {
        s->flags |= kNodeStarted;
        if (s->property) s->property->ReadStart();
        if (callbacks && !Invoke(slot, &NodeExtras::onStart)) return false;
        s = &nodes_.state(slot);
    }

    if (!Show(slot, PoseAt(*s, time), callbacks)) return false;
    if (!callbacks) return true;
    if (!Invoke(slot, &NodeExtras::onUpdate)) return false;
    s = &nodes_.state(slot);
    if (forward && previous < s->full && time >= s->full) return Invoke(slot, &NodeExtras::onComplete);
    return true;
}

bool TweenPlayer::Show(uint32_t slot, Pose pose, bool callbacks) {
    const NodeState& s = nodes_.state(slot);
    double eased = Eased(s, pose);
    if (s.property) {
        s.property->Apply(static_cast<float>(eased), Increments(s, pose));
        return RootAlive();
    }
    if (s.flags & kNodeSequence) return RenderSequence(slot, pose.loop, eased * s.duration, callbacks);
    return true;
}

bool TweenPlayer::RenderSequence(uint32_t slot, int64_t loop, double position, bool callbacks) {
    NodeExtras& x = nodes_.extras(slot);
    // Crossing loop boundaries: finish the loop being left, then enter the
    // next at its start (Restart: a jump back, shown without callbacks;
    // Yoyo: the same edge, so no jump). Incremental plays as Restart here.
    while (x.lastLoop != loop) {
        const NodeState& s = nodes_.state(slot);
        bool yoyo = s.loopType == LoopType::Yoyo;
        double length = s.duration;
        bool up = x.lastLoop < loop;
        double leave = (up != (yoyo && x.lastLoop % 2 != 0)) ? length : 0;
        if (!RenderChildren(slot, x.lastPosition, leave, callbacks && up)) return false;
        x.lastLoop += up ? 1 : -1;
        double enter = (up != (yoyo && x.lastLoop % 2 != 0)) ? 0 : length;
        if (enter != leave) {
            if (!RenderChildren(slot, leave, enter, false)) return false;
            if (up) ResetPass(slot);
        }
        x.lastPosition = enter;
    }
    if (!RenderChildren(slot, x.lastPosition, position, callbacks)) return false;
    x.lastPosition = position;
    return true;
}

bool TweenPlayer::RenderChildren(uint32_t slot, double from, double to, bool callbacks) {
    // A sequence's children never change once it plays, so this stays valid
    // whatever the callbacks do.
    const std::vector<SequenceChild>& children = nodes_.extras(slot).children;
    if (to >= from) {
        for (const SequenceChild& child : children) {
            if (child.at > to) break;
            double local = ClampTime(to - child.at, nodes_.state(child.slot).full);
            if (local == nodes_.state(child.slot).last) continue;
            if (!Render(child.slot, local, callbacks)) return false;
        }
        return true;
    }
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const NodeState& s = nodes_.state(it->slot);
        if (s.last < 0) continue;  // not reached in this pass
        double local = ClampTime(to - it->at, s.full);
        if (local == s.last) continue;
        if (!Render(it->slot, local, callbacks)) return false;
    }
    return true;
}

void TweenPlayer::ResetPass(uint32_t slot) {
    for (const SequenceChild& child : nodes_.extras(slot).children) {
        nodes_.state(child.slot).last = -1;
        if (!(nodes_.state(child.slot).flags & kNodeSequence)) continue;
        NodeExtras& inner = nodes_.extras(child.slot);
        inner.lastLoop = 0;
        inner.lastPosition = 0;
        ResetPass(child.slot);
    }
}

bool TweenPlayer::Invoke(uint32_t slot, std::function<void()> NodeExtras::*which) {
    if (!(nodes_.state(slot).flags & kNodeCallbacks)) return true;
    std::function<void()>& stored = nodes_.extras(slot).*which;
    if (!stored) return true;
    // Run a moved-out copy: the callback may set a new callback on its own
    // tween, and a std::function must not be overwritten while it runs.
    std::function<void()> running = std::move(stored);
    stored = nullptr;
    running();
    if (!stored && !(nodes_.state(slot).flags & kNodeDone)) stored = std::move(running);
    return RootAlive();
}

}  // namespace eng
