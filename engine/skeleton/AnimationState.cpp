#include "engine/skeleton/AnimationState.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"

namespace eng {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

TrackEntry* AnimationState::Acquire() {
    if (free_.empty()) {
        pool_.push_back(std::make_unique<TrackEntry>());
        // Room for the usual single listener, kept across reuse, so a state
        // in steady play allocates nothing when its callers listen.
        pool_.back()->onComplete_.reserve(1);
        // Every entry may be free or awaiting release at once: with room for
        // all of them made here, Update never allocates.
        free_.reserve(pool_.size());
        releaseLater_.reserve(pool_.size());
        return pool_.back().get();
    }
    TrackEntry* entry = free_.back();
    free_.pop_back();
    return entry;
}

void AnimationState::Release(TrackEntry* entry) {
    while (entry) {
        TrackEntry* next = entry->mixingFrom_;
        entry->current_ = false;
        entry->mixingFrom_ = nullptr;
        if (reporting_) {
            // The listener being called may belong to this entry.
            releaseLater_.push_back(entry);
        } else {
            entry->onComplete_.clear();  // drops what the listeners captured
            free_.push_back(entry);
        }
        entry = next;
    }
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
    const Animation* found = data_->FindAnimation(animation);
    if (!found) {
        Log::Error("skeleton '" + data_->Name() + "': no animation '" + std::string(animation) + "' (track " +
                   std::to_string(track) + "); pose kept");
        return nullptr;
    }
    if (track < 0) {
        Log::Error("skeleton '" + data_->Name() + "': animation '" + std::string(animation) +
                   "' set on negative track " + std::to_string(track));
        return nullptr;
    }
    if (size_t(track) >= tracks_.size()) {
        tracks_.resize(size_t(track) + 1, nullptr);
        completions_.reserve(tracks_.size());  // at most one report per track and update
    }

    TrackEntry* entry = Acquire();
    entry->Start(found, loop);
    TrackEntry* old = tracks_[size_t(track)];
    if (old) {
        old->current_ = false;
        if (defaultMix_ <= 0) {
            Release(old);
        } else {
            // Replaced before it ever played (twice in one frame): what shows
            // is still what it was fading from, so fade from that instead of
            // growing the chain.
            if (!old->advanced_ && old->mixingFrom_) {
                TrackEntry* from = old->mixingFrom_;
                old->mixingFrom_ = nullptr;
                Release(old);
                old = from;
            }
            entry->mixingFrom_ = old;
            entry->mixDuration_ = defaultMix_;
        }
    }
    tracks_[size_t(track)] = entry;
    return entry;
}

TrackEntry* AnimationState::Current(int track) const {
    return track >= 0 && size_t(track) < tracks_.size() ? tracks_[size_t(track)] : nullptr;
}

void AnimationState::Advance(TrackEntry& current, float dt) {
    // Entries fading out keep playing underneath.
    for (TrackEntry* from = current.mixingFrom_; from; from = from->mixingFrom_) from->time_ += dt;
    for (TrackEntry* e = &current; e->mixingFrom_; e = e->mixingFrom_) {
        e->mixTime_ += dt;
        if (e->mixTime_ >= e->mixDuration_) {
            // Fully faded in: nothing below it shows any more.
            Release(e->mixingFrom_);
            e->mixingFrom_ = nullptr;
            break;
        }
    }
    current.time_ += dt;
    current.advanced_ = true;
    if (int64_t due = current.CompletionsReached() - current.completions_; due > 0)
        completions_.push_back({&current, due});
}

void AnimationState::Update(float deltaSeconds) {
    if (reporting_) {
        Log::Error("skeleton '" + data_->Name() + "': AnimationState::Update called from a completion listener");
        return;
    }
    float dt = deltaSeconds > 0 ? deltaSeconds * timeScale_ : 0;
    for (TrackEntry* entry : tracks_)
        if (entry) Advance(*entry, dt);
    ReportCompletions();
}

void AnimationState::ReportCompletions() {
    reporting_ = true;
    // Listeners may set animations (adding tracks, replacing entries); index
    // loops and the current_ check keep this safe. A replaced entry reports
    // nothing more, so a chained animation is never undone by a late report.
    for (size_t i = 0; i < completions_.size(); ++i) {
        Completion c = completions_[i];
        for (int64_t n = 0; n < c.count && c.entry->current_; ++n) {
            ++c.entry->completions_;
            for (size_t k = 0; k < c.entry->onComplete_.size() && c.entry->current_; ++k) {
                // A copy: the listener may add listeners, growing the vector.
                TrackEntry::CompleteCallback callback = c.entry->onComplete_[k];
                callback(*c.entry);
            }
        }
    }
    completions_.clear();
    reporting_ = false;
    for (TrackEntry* entry : releaseLater_) {
        entry->onComplete_.clear();
        free_.push_back(entry);
    }
    releaseLater_.clear();
}

void AnimationState::Apply(Skeleton& skeleton) const {
    if (&skeleton.Data() != data_.get()) {
        Log::Error("skeleton '" + skeleton.Data().Name() + "': posed by the animation state of '" + data_->Name() + "'");
        return;
    }
    skeleton.SetToSetupPose();
    for (const TrackEntry* entry : tracks_)
        if (entry) ApplyEntry(*entry, nullptr, skeleton);
}

void AnimationState::ApplyEntry(const TrackEntry& entry, const Animation::Fade* fadingIn, Skeleton& skeleton) const {
    float weight = entry.MixWeight();
    if (entry.mixingFrom_) {
        Animation::Fade fade{entry.animation_, weight, fadingIn};
        ApplyEntry(*entry.mixingFrom_, &fade, skeleton);
    }
    entry.animation_->Apply(skeleton, entry.AnimationTime(), weight, fadingIn);
}

}  // namespace eng
