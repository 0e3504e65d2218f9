#pragma once
// Plays animations of one skeleton on numbered tracks (0 = body, 1 = eyes,
// ...). Tracks are applied in order; a higher track overrides the lower ones
// only on the values its animation keys. Replacing a track's animation
// cross-fades from the old one over the mix time, so poses never snap.
//
// Each frame: Update(dt) advances time and reports completions, then
// Apply(skeleton) poses, then skeleton.UpdateWorldTransforms().
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/Animation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

namespace eng {

class Skeleton;

class AnimationState {
public:
    static constexpr float kDefaultMix = 0.15f;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Replaces what plays on `track`. Returns the new entry, or null (logged,
    // nothing changes) if the animation does not exist or the track is
    // negative. Safe to call from a completion listener.
    TrackEntry* SetAnimation(int track, std::string_view animation, bool loop);
    // The track's animation, or null if none was set.
    TrackEntry* Current(int track) const;

    // Advances every track by dt * TimeScale() seconds, then calls the
    // completion listeners of every completion this crossed, one call per
    // loop end even when one delta crosses several.
    void Update(float deltaSeconds);
    // Poses `skeleton` (made from the same data) from its setup pose.
    void Apply(Skeleton& skeleton) const;

    // Scales Update's delta: 2 plays twice as fast. Negative counts as 0.
    void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }
    float TimeScale() const { return timeScale_; }

    // Cross-fade time when a track's animation is replaced; 0 switches at once.
    void SetDefaultMix(float seconds) { defaultMix_ = seconds > 0 ? seconds : 0; }

private:
    struct Completion {
        TrackEntry* entry;
        int64_t count;
    };

    TrackEntry* Acquire();
    // Returns the entry and everything it fades from to the pool; while
    // listeners run, only once they have all returned.
    void Release(TrackEntry* entry);
    void Advance(TrackEntry& current, float dt);
    void ReportCompletions();
    void ApplyEntry(const TrackEntry& entry, const Animation::Fade* fadingIn, Skeleton& skeleton) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<TrackEntry*> tracks_;
    // Entries are pooled: their addresses stay fixed, and a state that keeps
    // playing allocates nothing once the pool has grown to its need.
    std::vector<std::unique_ptr<TrackEntry>> pool_;
    std::vector<TrackEntry*> free_;
    std::vector<Completion> completions_;
    std::vector<TrackEntry*> releaseLater_;
    bool reporting_ = false;
    float timeScale_ = 1;
    float defaultMix_ = kDefaultMix;
};

}  // namespace eng
