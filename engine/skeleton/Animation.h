#pragma once
// One named animation: keyed timelines for bones (rotate, translate, scale
// offsets from the setup pose) and slots (attachment, colour).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/skeleton/Curve.h"

namespace eng {

class Skeleton;

enum class TimelineKind : uint8_t { Rotate, Translate, Scale, Attachment, Color };

struct Keyframe {
    float time = 0;
    // Rotate: [0] degrees; Translate/Scale: [0] x, [1] y; Color: r, g, b, a.
    float value[4] = {0, 0, 0, 0};
    int attachment = -1;  // Attachment: name id, -1 = nothing
    Curve curve;          // from this key to the next
};

struct Timeline {
    TimelineKind kind = TimelineKind::Rotate;
    int target = 0;  // bone index for bone kinds, slot index for slot kinds
    std::vector<Keyframe> keys;  // at least one, times non-decreasing
};

class Animation {
public:
    // The animations fading in over the one being applied, on the same track:
    // a linked list on the caller's stack, so applying allocates nothing.
    struct Fade {
        const Animation* animation;
        float weight;  // how far it has faded in, 0..1
        const Fade* next;
    };

    Animation(std::string name, std::vector<Timeline> timelines, int boneCount, int slotCount);

    const std::string& Name() const { return name_; }
    // The last key time over every timeline.
    float Duration() const { return duration_; }
    const std::vector<Timeline>& Timelines() const { return timelines_; }

    // Poses the skeleton at `time` (seconds, clamped to the keys), blending
    // `alpha` of the way from its current values. Where a fading-in animation
    // keys the same value it later blends over this one; where it does not,
    // this one fades out here instead, so nothing snaps when the fade ends.
    void Apply(Skeleton& skeleton, float time, float alpha, const Fade* fadingIn = nullptr) const;

private:
    bool Keys(int channel) const { return keyed_[size_t(channel)] != 0; }

    std::string name_;
    std::vector<Timeline> timelines_;
    std::vector<int> channels_;     // per timeline: which value of the skeleton it keys
    std::vector<uint8_t> keyed_;    // per channel: keyed by this animation
    float duration_ = 0;
};

}  // namespace eng
