/*
 * Owns the running tweens and sequences and moves them forward once per frame. Tweens live in
 * numbered slots; running_ lists the slots to visit, and ids are resolved to slots on entry, so an
 * outdated id does nothing. Update advances each top-level node's clock and lets the player show
 * the new time, while a nested node is driven by its sequence. Ending a tween and freeing its slot
 * are separate steps: slots are retired at once, but freed by Compact after the loop, because
 * callbacks may kill or create tweens while the list is being walked. Sequences must be built
 * before they start or are nested.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Negative or not-a-number seconds are bad input; they play as zero.
double Seconds(float value, const char* what) {
    // Comparing this way round also sends NaN to the warning, since a comparison with NaN is
    // false.
    if (value >= 0) return value;
    Log::Warning(std::string("Tween: negative or invalid ") + what + " taken as 0");
    return 0;
}

}  // namespace

TweenManager& TweenManager::Global() {
    static TweenManager manager;
    return manager;
}

// Puts a new node on the running list. Recompute has to come before the first Update, which
// compares the clock with the total length it sets.
TweenId TweenManager::Register(uint32_t slot, float duration) {
    nodes_.state(slot).duration = static_cast<float>(Seconds(duration, "duration"));
    Recompute(slot);
    running_.push_back(slot);
    return nodes_.IdOf(slot);
}

// Leaves the slot in running_, so it can be called from a callback during Update without shifting
// the entries still to be visited; the flag asks for a Compact at the end.
void TweenManager::Retire(uint32_t slot) {
    nodes_.Retire(slot);
    compact_ = true;
}

TweenId TweenManager::AddSequence() {
    // Starts with no length; each insert or interval stretches it.
    TweenId id = Add(0);
    NodeState& s = nodes_.state(id.index);
    s.flags |= kNodeSequence;
    s.ease = Ease::Linear;  // a sequence's times are the times it was built with
    return id;
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    if (updating_) {
        Log::Error("Tween: Update called from inside a tween callback; ignored");
        return;
    }
    updating_ = true;
    // A negative or NaN delta counts as 0, so clocks never run backwards.
    double scaled = scaledDelta > 0 ? scaledDelta : 0.0;
    double unscaled = unscaledDelta > 0 ? unscaledDelta : 0.0;
    const HandlePool& objects = ObjectHandles();
    // Tweens made by callbacks during this update start with the next one.
    size_t count = running_.size();
    // Walks by index up to the old size, because a callback may add to running_ and that can move
    // its storage.
    for (size_t i = 0; i < count; ++i) {
        uint32_t slot = running_[i];
        NodeState& s = nodes_.state(slot);
        if (s.flags & (kNodeDone | kNodeNested)) continue;
        // Checked before the pause flag, so a paused tween is also ended when its object is
        // destroyed.
        if (!LinksAlive(slot, objects)) {
            Retire(slot);  // its object is gone: no completion
            continue;
        }
        if (s.flags & kNodePaused) continue;
        s.elapsed += (s.flags & kNodeUnscaled) ? unscaled : scaled;
        double time = TweenPlayer::ClampTime(s.elapsed, s.full);
        // Nothing is played or called back when the clock has not moved, for instance on scaled
        // time while the game is stopped.
        if (time == s.last) continue;
        // Decided before Play, so a callback that changes the delay or loops during this step does
        // not alter whether this step was the last.
        bool finished = time >= s.full;
        if (player_.Play(slot, time) && finished) Retire(slot);
    }
    // Cleared before compacting, so the freeing happens outside the guarded loop.
    updating_ = false;
    if (compact_) Compact();
}

void TweenManager::Compact() {
    // Reset first, so that a tween retired while slots are being freed asks for another pass
    // instead of having its request wiped.
    compact_ = false;
    // Sort first, free after: freeing a sequence clears its children's flags,
    // and a child nested since the last compaction may still sit further on
    // in the list; freeing also runs callback destructors that may add tweens.
    size_t kept = 0;
    ended_.clear();
    for (uint32_t slot : running_) {
        uint16_t flags = nodes_.state(slot).flags;
        if (flags & kNodeNested) continue;  // its sequence owns it now
        if (flags & kNodeDone)
            ended_.push_back(slot);
        else
            running_[kept++] = slot;
    }
    // The survivors have been moved forward in place, keeping their order: 4, 7, 9 with 7 ended
    // becomes 4, 9. The list must be cut before freeing, or tweens added by a callback's
    // destructor would be cut off with the tail.
    running_.resize(kept);
    for (uint32_t slot : ended_) nodes_.Free(slot);
}

// A null link means the tween depends on no object. A sequence also checks the links gathered from
// its children, nested sequences included, so one dead object ends the whole sequence.
bool TweenManager::LinksAlive(uint32_t slot, const HandlePool& objects) const {
    const NodeState& s = nodes_.state(slot);
    if (!s.link.IsNull() && !objects.Alive(s.link)) return false;
    if (!(s.flags & kNodeSequence)) return true;
    const std::vector<Handle>& links = nodes_.extras(slot).links;
    return std::all_of(links.begin(), links.end(), [&objects](Handle h) { return objects.Alive(h); });
}

// Matches a node's own link only, so a sequence that merely has a child on this object is not
// killed. Returns the number of tweens killed; callbacks are not run.
int TweenManager::KillTweensOf(Handle object) {
    if (object.IsNull()) return 0;
    int killed = 0;
    for (uint32_t slot : running_) {
        const NodeState& s = nodes_.state(slot);
        if (s.flags & (kNodeDone | kNodeNested) || s.link != object) continue;
        Retire(slot);
        ++killed;
    }
    return killed;
}

int TweenManager::KillTweensOf(const void* target) {
    if (target == nullptr) return 0;
    int killed = 0;
    for (uint32_t slot : running_) {
        if (nodes_.state(slot).flags & (kNodeDone | kNodeNested) || nodes_.extras(slot).target != target)
            continue;
        nodes_.Retire(slot);
        ++killed;
    }
    return killed;
}

void TweenManager::KillAll() {
    for (uint32_t slot : running_) {
        // A nested child may still be listed until the next Compact; it is passed over because it
        // goes with its sequence.
        if (!(nodes_.state(slot).flags & kNodeNested)) Retire(slot);
    }
}

// A sequence counts as one, whatever it contains, and nodes that ended but are not yet compacted
// are left out.
int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(running_.begin(), running_.end(), [this](uint32_t slot) {
        return !(nodes_.state(slot).flags & (kNodeDone | kNodeNested));
    }));
}

// Resolves an id for calls that change timing or control. An outdated id is ignored silently,
// since handles may outlive their tween, but a nested one gets a warning: changing it would upset
// the times its sequence was built from.
uint32_t TweenManager::Controllable(TweenId id, const char* what) const {
    uint32_t slot = nodes_.Resolve(id);
    if (slot == TweenNodes::kNone) return slot;
    if (nodes_.state(slot).flags & kNodeNested) {
        Log::Warning(std::string("Tween: ") + what +
                     " ignored: the tween is inside a sequence, which drives it");
        return TweenNodes::kNone;
    }
    return slot;
}

// Must follow every change of duration, delay or loops. A delay of 1, a duration of 0.5 and 3
// loops give a rate of 2 and a total of 2.5 seconds; the delay is counted once, not per loop.
void TweenManager::Recompute(uint32_t slot) {
    NodeState& s = nodes_.state(slot);
    s.rate = s.duration > 0 ? 1.0 / s.duration : 0.0;
    if (s.duration <= 0) {
        s.full = s.delay;  // nothing to repeat: done on its first update
    } else if (s.loops < 0) {
        // No clock reaches infinity, so Update never sees the tween as finished.
        s.full = std::numeric_limits<double>::infinity();
    } else {
        s.full = static_cast<double>(s.delay) + static_cast<double>(s.duration) * s.loops;
    }
}

void TweenManager::SetEase(TweenId id, Ease ease) {
    uint32_t slot = Controllable(id, "SetEase");
    if (slot != TweenNodes::kNone) nodes_.state(slot).ease = ease;
}

void TweenManager::SetDelay(TweenId id, float seconds) {
    uint32_t slot = Controllable(id, "SetDelay");
    if (slot == TweenNodes::kNone) return;
    nodes_.state(slot).delay = static_cast<float>(Seconds(seconds, "delay"));
    Recompute(slot);
}

void TweenManager::SetLoops(TweenId id, int count, LoopType type) {
    uint32_t slot = Controllable(id, "SetLoops");
    if (slot == TweenNodes::kNone) return;
    if (count < 1 && count != kLoopForever) {
        Log::Warning("Tween: loop count " + std::to_string(count) + " taken as 1");
        count = 1;
    }
    NodeState& s = nodes_.state(slot);
    s.loops = count;
    s.loopType = type;
    Recompute(slot);
}

void TweenManager::SetLink(TweenId id, Handle object) {
    uint32_t slot = Controllable(id, "SetLink");
    if (slot != TweenNodes::kNone) nodes_.state(slot).link = object;
}

void TweenManager::SetTarget(TweenId id, const void* target, Handle object) {
    uint32_t slot = Controllable(id, "SetTarget");
    if (slot == TweenNodes::kNone) return;
    // Shares its field with SetLink, so whichever is called last decides which object the tween
    // depends on.
    nodes_.state(slot).link = object;
    nodes_.extras(slot).target = target;
}

void TweenManager::SetUnscaled(TweenId id, bool unscaled) {
    uint32_t slot = Controllable(id, "SetUpdate");
    if (slot == TweenNodes::kNone) return;
    uint16_t& flags = nodes_.state(slot).flags;
    flags = unscaled ? (flags | kNodeUnscaled) : (flags & ~kNodeUnscaled);
}

void TweenManager::SetCallback(TweenId id, std::function<void()> NodeExtras::*which,
                               std::function<void()> callback) {
    // Callbacks do not change timing, so a nested tween may still get them.
    uint32_t slot = nodes_.Resolve(id);
    if (slot == TweenNodes::kNone) return;
    // Replaces an earlier callback of the same kind; passing an empty function removes it.
    nodes_.extras(slot).*which = std::move(callback);
    const NodeExtras& x = nodes_.extras(slot);
    uint16_t& flags = nodes_.state(slot).flags;
    // Worked out from all three callbacks, so removing one does not switch off the others.
    flags = (x.onStart || x.onUpdate || x.onComplete) ? (flags | kNodeCallbacks) : (flags & ~kNodeCallbacks);
}

void TweenManager::SetOnStart(TweenId id, std::function<void()> callback) {
    SetCallback(id, &NodeExtras::onStart, std::move(callback));
}

void TweenManager::SetOnUpdate(TweenId id, std::function<void()> callback) {
    SetCallback(id, &NodeExtras::onUpdate, std::move(callback));
}

void TweenManager::SetOnComplete(TweenId id, std::function<void()> callback) {
    SetCallback(id, &NodeExtras::onComplete, std::move(callback));
}

void TweenManager::Pause(TweenId id) {
    uint32_t slot = Controllable(id, "Pause");
    // Only the flag changes. The elapsed time stays as it is, so Play resumes where the tween
    // stopped.
    if (slot != TweenNodes::kNone) nodes_.state(slot).flags |= kNodePaused;
}

void TweenManager::Play(TweenId id) {
    uint32_t slot = Controllable(id, "Play");
    if (slot != TweenNodes::kNone) nodes_.state(slot).flags &= ~kNodePaused;
}

void TweenManager::Kill(TweenId id) {
    uint32_t slot = Controllable(id, "Kill");
    if (slot != TweenNodes::kNone) Retire(slot);
}

bool TweenManager::IsActive(TweenId id) const {
    // Resolves directly instead of through Controllable, so asking about a nested tween is allowed
    // and logs nothing.
    return nodes_.Resolve(id) != TweenNodes::kNone;
}

bool TweenManager::IsPlaying(TweenId id) const {
    uint32_t slot = nodes_.Resolve(id);
    return slot != TweenNodes::kNone && !(nodes_.state(slot).flags & kNodePaused);
}

// Accepts only a sequence that has neither started nor been nested. Its length was fixed into the
// parent when it was nested, so growing it later would make the parent's times wrong.
uint32_t TweenManager::Buildable(TweenId sequence, const char* what) const {
    uint32_t slot = nodes_.Resolve(sequence);
    if (slot == TweenNodes::kNone) return slot;
    const NodeState& s = nodes_.state(slot);
    if (!(s.flags & kNodeSequence)) {
        Log::Error(std::string("Tween: ") + what + " needs a sequence");
        return TweenNodes::kNone;
    }
    if (s.flags & (kNodeStarted | kNodeLocked)) {
        Log::Error(std::string("Tween: ") + what +
                   " ignored: the sequence already plays or is inside another; build it first");
        return TweenNodes::kNone;
    }
    return slot;
}

void TweenManager::Insert(TweenId sequence, float at, TweenId child) {
    InsertAt(sequence, Seconds(at, "insert time"), child, "Insert");
}

void TweenManager::Append(TweenId sequence, TweenId child) {
    uint32_t seq = nodes_.Resolve(sequence);
    // The current duration is the end of the timeline, so the child starts after the longest
    // content so far, not after the one added last.
    if (seq != TweenNodes::kNone) InsertAt(sequence, nodes_.state(seq).duration, child, "Append");
}

void TweenManager::InsertAt(TweenId sequence, double at, TweenId child, const char* what) {
    uint32_t seq = Buildable(sequence, what);
    if (seq == TweenNodes::kNone) return;
    uint32_t slot = nodes_.Resolve(child);
    if (slot == TweenNodes::kNone) {
        Log::Error(std::string("Tween: ") + what + " of a finished or killed tween ignored");
        return;
    }
    // A sequence cannot contain itself. Longer cycles are ruled out too: once B is inside A, B is
    // locked and Buildable refuses to put A into it.
    if (slot == seq || (nodes_.state(slot).flags & (kNodeNested | kNodeStarted))) {
        Log::Error(std::string("Tween: ") + what +
                   " ignored: the tween already plays or is inside a sequence");
        return;
    }
    InsertSlot(seq, at, slot);
}

// Expects both slots to have been checked by the caller. Takes over the child, files it by start
// time, collects its links and stretches the sequence to cover it.
void TweenManager::InsertSlot(uint32_t sequence, double at, uint32_t child) {
    NodeState& c = nodes_.state(child);
    c.flags |= kNodeNested | kNodeLocked;
    compact_ = true;                            // it leaves the running list
    c.flags &= ~(kNodePaused | kNodeUnscaled);  // the sequence's clock drives it
    if (c.loops < 0) {
        Log::Warning("Tween: a tween looping forever inside a sequence plays once");
        // An endless child would have an infinite length and make the sequence infinite with it.
        c.loops = 1;
        Recompute(child);
    }
    // Uses the child's full length with its delay and loops: inserted at 1, a child with delay
    // 0.25 and two loops of 0.5 ends at 2.25.
    double end = at + nodes_.state(child).full;

    NodeExtras& x = nodes_.extras(sequence);
    // upper_bound places the child behind others with the same start time, so equal times keep the
    // order in which they were inserted.
    auto place = std::upper_bound(x.children.begin(), x.children.end(), at,
                                  [](double t, const SequenceChild& other) { return t < other.at; });
    x.children.insert(place, SequenceChild{at, child});
    // The sequence dies with any object it animates, so it keeps all their links.
    if (!nodes_.state(child).link.IsNull()) x.links.push_back(nodes_.state(child).link);
    // For a child that is itself a sequence, its gathered links are copied up, so LinksAlive need
    // not descend into nested sequences.
    const std::vector<Handle>& inner = nodes_.extras(child).links;
    x.links.insert(x.links.end(), inner.begin(), inner.end());

    NodeState& s = nodes_.state(sequence);
    // Only ever grows: a child ending at 1.5 leaves a sequence of 2 seconds at 2.
    s.duration = static_cast<float>(std::max(static_cast<double>(s.duration), end));
    Recompute(sequence);
}

void TweenManager::InsertCallback(TweenId sequence, float at, std::function<void()> callback) {
    InsertCallbackAt(sequence, Seconds(at, "insert time"), std::move(callback), "InsertCallback");
}

void TweenManager::AppendCallback(TweenId sequence, std::function<void()> callback) {
    uint32_t seq = nodes_.Resolve(sequence);
    if (seq != TweenNodes::kNone)
        InsertCallbackAt(sequence, nodes_.state(seq).duration, std::move(callback), "AppendCallback");
}

void TweenManager::InsertCallbackAt(TweenId sequence, double at, std::function<void()> callback,
                                    const char* what) {
    // Checked before allocating, so a refused call takes no slot.
    uint32_t seq = Buildable(sequence, what);
    if (seq == TweenNodes::kNone) return;
    // A callback is a node of no duration that only completes.
    uint32_t slot = nodes_.Allocate();
    // Set directly and without Register, so this node never enters running_ and only its sequence
    // can fire it.
    nodes_.extras(slot).onComplete = std::move(callback);
    nodes_.state(slot).flags |= kNodeCallbacks;
    InsertSlot(seq, at, slot);
}

void TweenManager::AppendInterval(TweenId sequence, float seconds) {
    uint32_t seq = Buildable(sequence, "AppendInterval");
    if (seq == TweenNodes::kNone) return;
    NodeState& s = nodes_.state(seq);
    // Adds no child, just empty time at the end. After a 1 second tween and an interval of 0.5,
    // the next Append starts at 1.5.
    s.duration = static_cast<float>(s.duration + Seconds(seconds, "interval"));
    Recompute(seq);
}

// The length of one loop without the delay, or 0 for an id that no longer resolves.
float TweenManager::Duration(TweenId id) const {
    uint32_t slot = nodes_.Resolve(id);
    return slot == TweenNodes::kNone ? 0.0f : static_cast<float>(nodes_.state(slot).duration);
}

}  // namespace eng
