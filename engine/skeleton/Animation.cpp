/*
 * Samples keyed timelines and blends them into the pose a skeleton already has. The constructor
 * gives each timeline a channel number and marks that channel as keyed. Apply consults those marks
 * in the animations fading in to decide how far this one gives way, then samples the keys and
 * moves each value towards the result. Because it starts from the current values, the order in
 * which animations are applied matters.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"

namespace eng {
namespace {

// Channels number every animatable value of a skeleton: three per bone
// (rotate, translate, scale), then two per slot (attachment, colour).
int ChannelOf(const Timeline& t, int boneCount) {
    // With 10 bones, the scale of bone 2 is channel 8 and the colour of slot 1 is channel 33.
    // Targets must lie within the bone and slot counts, since the result indexes keyed_.
    switch (t.kind) {
        case TimelineKind::Rotate: return t.target * 3;
        case TimelineKind::Translate: return t.target * 3 + 1;
        case TimelineKind::Scale: return t.target * 3 + 2;
        case TimelineKind::Attachment: return boneCount * 3 + t.target * 2;
        case TimelineKind::Color: return boneCount * 3 + t.target * 2 + 1;
    }
    return 0;
}

// The key at or before `time` (the first key before any), and how far along
// the curve towards the next key `time` is.
struct Sample {
    // Both point into the timeline's keys, so a sample is valid only while that vector is
    // unchanged.
    const Keyframe* from;
    const Keyframe* to;
    float t;
};

Sample SampleAt(const std::vector<Keyframe>& keys, float time) {
    // Finds the first key strictly later than `time`. Of several keys at one time the last
    // therefore wins, and the division below never has a zero span.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float value, const Keyframe& k) { return value < k.time; });
    // Before the first key its value is held; front() needs the list to have at least one key.
    if (next == keys.begin()) return {&keys.front(), &keys.front(), 0};
    const Keyframe& from = *(next - 1);
    if (next == keys.end()) return {&from, &from, 0};
    // Keys at 1 and 3 seconds with time 1.5 give 0.25, which the curve then reshapes.
    float progress = (time - from.time) / (next->time - from.time);
    return {&from, &*next, from.curve.Apply(progress)};
}

float Value(const Sample& s, int i) { return Lerp(s.from->value[i], s.to->value[i], s.t); }

}  // namespace

Animation::Animation(std::string name, std::vector<Timeline> timelines, int boneCount, int slotCount)
    : name_(std::move(name)),
      timelines_(std::move(timelines)),
      keyed_(size_t(boneCount * 3 + slotCount * 2), 0) {
    channels_.reserve(timelines_.size());
    for (const Timeline& t : timelines_) {
        int channel = ChannelOf(t, boneCount);
        channels_.push_back(channel);
        keyed_[size_t(channel)] = 1;
        if (!t.keys.empty()) duration_ = std::max(duration_, t.keys.back().time);
    }
}

void Animation::Apply(Skeleton& skeleton, float time, float alpha, const Fade* fadingIn) const {
    const auto& bones = skeleton.Data().Bones();
    for (size_t i = 0; i < timelines_.size(); ++i) {
        const Timeline& tl = timelines_[i];
        float a = alpha;
        // Each fading-in animation that lacks this channel takes its share: weights 0.5 and 0.25
        // leave 0.375 of alpha.
        for (const Fade* f = fadingIn; f; f = f->next)
            if (!f->animation->Keys(channels_[i])) a *= 1 - f->weight;

        Sample s = SampleAt(tl.keys, time);
        switch (tl.kind) {
            case TimelineKind::Rotate: {
                BonePose& p = skeleton.Bone(tl.target);
                // The key is added to the setup angle: setup 30 and key 20 aim at 50, so a current
                // 10 with a = 0.5 becomes 30.
                p.rotation = Lerp(p.rotation, bones[size_t(tl.target)].setup.rotation + Value(s, 0), a);
                break;
            }
            case TimelineKind::Translate: {
                BonePose& p = skeleton.Bone(tl.target);
                const BonePose& setup = bones[size_t(tl.target)].setup;
                p.x = Lerp(p.x, setup.x + Value(s, 0), a);
                p.y = Lerp(p.y, setup.y + Value(s, 1), a);
                break;
            }
            case TimelineKind::Scale: {
                BonePose& p = skeleton.Bone(tl.target);
                const BonePose& setup = bones[size_t(tl.target)].setup;
                // Scale keys multiply the setup scale, so a key of 1 keeps it and 0.5 on a setup
                // of 2 aims at 1.
                p.scaleX = Lerp(p.scaleX, setup.scaleX * Value(s, 0), a);
                p.scaleY = Lerp(p.scaleY, setup.scaleY * Value(s, 1), a);
                break;
            }
            // Takes the earlier key's image without interpolation, so it holds until the next key
            // is reached.
            case TimelineKind::Attachment:
                // Images cannot blend: the animation on top shows its keys at
                // once; one fading out keeps its images while it is still seen.
                if (fadingIn == nullptr || a > 0) skeleton.Slot(tl.target).attachment = s.from->attachment;
                break;
            case TimelineKind::Color: {
                Color& c = skeleton.Slot(tl.target).color;
                // Colour keys are absolute values; the setup colour plays no part here.
                c = {Lerp(c.r, Value(s, 0), a), Lerp(c.g, Value(s, 1), a), Lerp(c.b, Value(s, 2), a),
                     Lerp(c.a, Value(s, 3), a)};
                break;
            }
        }
    }
}

}  // namespace eng
