#pragma once
// Runs every tween and sequence. The main loop calls Update once per frame
// (after routines, before skeletal animation). Everything here runs on the
// main loop; callbacks may make, kill or change tweens, including their own.
#include <cstdint>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenNodes.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/TweenProperty.h"

namespace eng {

class TweenManager {
  public:
    // The manager the game's tweens live in (see Tweens.h).
    static TweenManager& Global();

    // A tween of a property of type P, made from `args`.
    template <class P, class... Args>
    TweenId Add(float duration, Args&&... args) {
        uint32_t slot = nodes_.Allocate();
        nodes_.EmplaceProperty<P>(slot, std::forward<Args>(args)...);
        return Register(slot, duration);
    }
    // A tween that only keeps time and calls back.
    TweenId Add(float duration) { return Register(nodes_.Allocate(), duration); }
    TweenId AddSequence();

    void Update(float scaledDelta, float unscaledDelta);

    // Kill without completion the top-level tweens and sequences linked to
    // `object` (its own and its components' tweens, not its children's).
    int KillTweensOf(Handle object);
    // Kill those made on `target` (one component, or the object itself).
    int KillTweensOf(const void* target);
    void KillAll();
    // Top-level tweens and sequences still running or paused.
    int ActiveCount() const;

    // Shakes draw their offsets from this; a run with the same seed shakes alike.
    void SetRandomSeed(uint32_t seed) { random_.seed(seed); }
    uint32_t NextRandomSeed() { return static_cast<uint32_t>(random_()); }

    // Controls. Stale ids are ignored. A tween inside a sequence is driven by
    // it: set it up before inserting; only its callbacks may change later.
    void SetEase(TweenId id, Ease ease);
    void SetDelay(TweenId id, float seconds);
    void SetLoops(TweenId id, int count, LoopType type);
    void SetLink(TweenId id, Handle object);
    void SetTarget(TweenId id, const void* target, Handle object);
    void SetUnscaled(TweenId id, bool unscaled);
    void SetOnStart(TweenId id, std::function<void()> callback);
    void SetOnUpdate(TweenId id, std::function<void()> callback);
    void SetOnComplete(TweenId id, std::function<void()> callback);
    void Pause(TweenId id);
    void Play(TweenId id);
    void Kill(TweenId id);
    bool IsActive(TweenId id) const;
    bool IsPlaying(TweenId id) const;

    // Sequences: built before they first update and before they are nested.
    void Insert(TweenId sequence, float at, TweenId child);
    void InsertCallback(TweenId sequence, float at, std::function<void()> callback);
    void Append(TweenId sequence, TweenId child);
    void AppendInterval(TweenId sequence, float seconds);
    void AppendCallback(TweenId sequence, std::function<void()> callback);
    // One loop of a sequence (or tween), without its delay.
    float Duration(TweenId id) const;

  private:
    TweenId Register(uint32_t slot, float duration);
    void Retire(uint32_t slot);
    uint32_t Controllable(TweenId id, const char* what) const;
    uint32_t Buildable(TweenId sequence, const char* what) const;
    void InsertAt(TweenId sequence, double at, TweenId child, const char* what);
    void InsertCallbackAt(TweenId sequence, double at, std::function<void()> callback, const char* what);
    void InsertSlot(uint32_t sequence, double at, uint32_t child);
    void SetCallback(TweenId id, std::function<void()> NodeExtras::*which, std::function<void()> callback);
    void Recompute(uint32_t slot);
    bool LinksAlive(uint32_t slot, const HandlePool& objects) const;
    void Compact();

    TweenNodes nodes_;
    TweenPlayer player_{nodes_};
    std::vector<uint32_t> running_;  // top-level nodes in making order
    std::vector<uint32_t> ended_;    // compaction's scratch: nodes to free
    bool updating_ = false;
    bool compact_ = false;  // something ended or was nested since the last compaction
    std::mt19937 random_{0x7733u};
};

}  // namespace eng
