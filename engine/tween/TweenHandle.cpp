/*
 * Forwards each call on a handle to the one global TweenManager, passing the handle as its plain
 * id. The handle holds no tween state, so copies of it all control the same tween. Setters return
 * the handle itself, in its own type, which lets calls be chained, also after a call the manager
 * has ignored.
 */
#include "engine/tween/TweenHandle.h"

#include <utility>

#include "engine/tween/TweenManager.h"

namespace eng {
namespace {

TweenManager& Manager() {
    return TweenManager::Global();
}

}  // namespace

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
    Manager().SetEase(*this, ease);
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    Manager().SetDelay(*this, seconds);
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int count, LoopType type) {
    Manager().SetLoops(*this, count, type);
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetLink(Handle object) {
    Manager().SetLink(*this, object);
    return self();
}

// Also replaces the object set by SetLink, as the manager keeps one link per tween.
template <class Self>
Self& TweenControls<Self>::SetTarget(const void* target, Handle object) {
    Manager().SetTarget(*this, target, object);
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetUpdate(bool unscaled) {
    Manager().SetUnscaled(*this, unscaled);
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnStart(std::function<void()> callback) {
    Manager().SetOnStart(*this, std::move(callback));
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> callback) {
    Manager().SetOnUpdate(*this, std::move(callback));
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
    Manager().SetOnComplete(*this, std::move(callback));
    return self();
}

template <class Self>
void TweenControls<Self>::Pause() const {
    Manager().Pause(*this);
}

template <class Self>
void TweenControls<Self>::Play() const {
    Manager().Play(*this);
}

template <class Self>
void TweenControls<Self>::Kill() const {
    Manager().Kill(*this);
}

// Stays true for a tween placed inside a sequence, although the manager then refuses to pause or
// kill it through its own handle.
template <class Self>
bool TweenControls<Self>::IsActive() const {
    return Manager().IsActive(*this);
}

// Means not paused: it is already true while the delay is running.
template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    return Manager().IsPlaying(*this);
}

// The member bodies exist only in this .cpp and the header declares these two instantiations
// extern, so another handle type needs its own line here to link.
template class TweenControls<TweenHandle>;
template class TweenControls<SequenceHandle>;

SequenceHandle& SequenceHandle::Insert(float at, TweenId child) {
    Manager().Insert(*this, at, child);
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float at, std::function<void()> callback) {
    Manager().InsertCallback(*this, at, std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::Append(TweenId child) {
    Manager().Append(*this, child);
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    Manager().AppendInterval(*this, seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
    Manager().AppendCallback(*this, std::move(callback));
    return *this;
}

// Leaves out the sequence's own delay and loops, and is 0 once the sequence has finished or been
// killed.
float SequenceHandle::Duration() const {
    return Manager().Duration(*this);
}

}  // namespace eng
