#pragma once
// What game code holds: a generational id with chainable settings, e.g.
//   TweenHandle h = Tweens::To(get, set, 1.0f, 0.5f).SetEase(Ease::OutBack).OnComplete(done);
// Every call on the handle of a finished or killed tween is a no-op, so a
// handle may be kept and killed later without checking it first.
#include <functional>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenId.h"

namespace eng {

template <class Self>
class TweenControls : public TweenId {
  public:
    Self& SetEase(Ease ease);
    Self& SetDelay(float seconds);
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    // The object whose destruction kills the tween without completion.
    Self& SetLink(Handle object);
    // What the tween animates (an object or one of its components) and its object.
    Self& SetTarget(const void* target, Handle object);
    // true: runs on real time, so it plays while game time is stopped.
    Self& SetUpdate(bool unscaled);
    // After the delay, right after the start value is read (once).
    Self& OnStart(std::function<void()> callback);
    // Every frame the tween shows a new value.
    Self& OnUpdate(std::function<void()> callback);
    // Once, on the frame the end is reached; never after Kill.
    Self& OnComplete(std::function<void()> callback);

    void Pause() const;
    void Play() const;
    void Kill() const;  // no completion
    bool IsActive() const;
    bool IsPlaying() const;

  protected:
    TweenControls() = default;
    explicit TweenControls(TweenId id) : TweenId(id) {}

  private:
    Self& self() { return static_cast<Self&>(*this); }
};

class TweenHandle : public TweenControls<TweenHandle> {
  public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : TweenControls(id) {}
};

// A timeline of tweens and callbacks; built before it first updates.
class SequenceHandle : public TweenControls<SequenceHandle> {
  public:
    SequenceHandle() = default;
    explicit SequenceHandle(TweenId id) : TweenControls(id) {}

    // `child` (a tween or sequence that has not played yet) starts `at`
    // seconds into the sequence; the sequence then drives it.
    SequenceHandle& Insert(float at, TweenId child);
    SequenceHandle& InsertCallback(float at, std::function<void()> callback);
    // At the current end of the sequence.
    SequenceHandle& Append(TweenId child);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> callback);
    // One loop, in seconds.
    float Duration() const;

    // Through the id: clang would otherwise pick this very conversion again.
    operator TweenHandle() const { return TweenHandle(static_cast<const TweenId&>(*this)); }
};

extern template class TweenControls<TweenHandle>;
extern template class TweenControls<SequenceHandle>;

}  // namespace eng
