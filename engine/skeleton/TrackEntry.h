#pragma once
// One animation playing on one track of an AnimationState. SetAnimation
// returns it so the caller can listen for its completion.
//
// Lifetime: an entry lives while it is its track's animation and, once
// replaced, until its cross-fade has ended; then the state reuses it. Keep
// the pointer only as long as you need it (usually: register the completion
// listener right away); check IsCurrent() before acting on an older one.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace eng {

class Animation;

class TrackEntry {
public:
    using CompleteCallback = std::function<void(TrackEntry&)>;

    // Called at the end of a one-shot and at the end of every loop of a
    // looping animation, on the main loop inside AnimationState::Update. A
    // listener may set a new animation on any track, this one included.
    void OnComplete(CompleteCallback callback) { onComplete_.push_back(std::move(callback)); }

    const Animation& GetAnimation() const { return *animation_; }
    // False once another animation has replaced this one on its track.
    bool IsCurrent() const { return current_; }
    // Seconds played (scaled by the state's time scale).
    double TrackTime() const { return time_; }
    // Where in the animation it is: wrapped when looping, held at the end
    // when not.
    float AnimationTime() const;
    // Completions reported so far (loops ended, or 1 for a finished one-shot).
    int64_t Completions() const { return completions_; }

private:
    friend class AnimationState;

    void Start(const Animation* animation, bool loop);
    // Completions reached by TrackTime(), reported or not.
    int64_t CompletionsReached() const;
    // How far this entry has faded in over the one it replaced.
    float MixWeight() const;

    const Animation* animation_ = nullptr;
    bool loop_ = false;
    bool current_ = false;
    bool advanced_ = false;  // has been through an Update since it started
    double time_ = 0;
    int64_t completions_ = 0;
    TrackEntry* mixingFrom_ = nullptr;  // the replaced entry, still fading out
    float mixTime_ = 0;
    float mixDuration_ = 0;
    std::vector<CompleteCallback> onComplete_;
};

}  // namespace eng
