/*
 * Turns each request into one property object that owns the caller's getter and setter, and hands
 * it to the global TweenManager through Make, which returns the handle. The frame step, kill,
 * count and seed calls forward to that same manager, so every function here works on one shared
 * set of tweens.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/tween/AdditiveProperty.h"
#include "engine/tween/JumpProperty.h"
#include "engine/tween/PathProperty.h"

namespace eng::Tweens {
namespace {

TweenManager& Manager() {
    return TweenManager::Global();
}

}  // namespace

TweenHandle Rotate(Vec3Getter get, Vec3Setter set, Vec3 end, float duration, RotateMode mode) {
    return Make<RotationProperty>(duration, std::move(get), std::move(set), end, mode);
}

TweenHandle By(std::function<void(Vec3)> add, Vec3 delta, float duration) {
    return Make<AdditiveProperty>(duration, std::move(add), delta);
}

TweenHandle Path(Vec3Getter get, Vec3Setter set, std::vector<Vec3> points, float duration, PathType type,
                 int resolution) {
    // Checked before the moves below, so PathProperty is not built from an empty list here.
    if (points.empty()) {
        // Still a tween, so the caller's chain and its completion work; it moves nothing.
        Log::Error("Tween: a path needs at least one point; the object stays where it is");
        return TweenHandle(Manager().Add(duration));
    }
    return Make<PathProperty>(duration, std::move(get), std::move(set), std::move(points), type, resolution);
}

TweenHandle Jump(Vec3Getter get, Vec3Setter set, Vec3 end, float height, int count, float duration) {
    return Make<JumpProperty>(duration, std::move(get), std::move(set), end, height, count);
}

TweenHandle Shake(Vec3Getter get, Vec3Setter set, float duration, const ShakeOptions& options) {
    // Drawn when the shake is made, not when it starts, so SetRandomSeed must run before the Shake
    // call it is meant to affect.
    uint32_t seed = Manager().NextRandomSeed();
    // The duration goes in twice: Make gives the first to the manager's clock, the second reaches
    // ShakeProperty's constructor.
    return Make<ShakeProperty>(duration, std::move(get), std::move(set), duration, options, seed);
}

SequenceHandle Sequence() {
    return SequenceHandle(Manager().AddSequence());
}

void Update(float scaledDelta, float unscaledDelta) {
    Manager().Update(scaledDelta, unscaledDelta);
}
int KillTweensOf(Handle object) {
    return Manager().KillTweensOf(object);
}
int KillTweensOf(const void* target) {
    return Manager().KillTweensOf(target);
}
void KillAll() {
    Manager().KillAll();
}
int ActiveCount() {
    return Manager().ActiveCount();
}
void SetRandomSeed(uint32_t seed) {
    Manager().SetRandomSeed(seed);
}

}  // namespace eng::Tweens
