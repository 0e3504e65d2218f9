#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/tween/AdditiveProperty.h"
#include "engine/tween/JumpProperty.h"
#include "engine/tween/PathProperty.h"
#include "engine/tween/TweenManager.h"

namespace eng::Tweens {
namespace {

TweenManager& Manager() {
    return TweenManager::Global();
}

}  // namespace

TweenHandle Make(std::unique_ptr<TweenProperty> property, float duration) {
    return TweenHandle(Manager().Add(std::move(property), duration));
}

TweenHandle Rotate(Vec3Getter get, Vec3Setter set, Vec3 end, float duration, RotateMode mode) {
    return Make(std::make_unique<RotationProperty>(std::move(get), std::move(set), end, mode), duration);
}

TweenHandle By(std::function<void(Vec3)> add, Vec3 delta, float duration) {
    return Make(std::make_unique<AdditiveProperty>(std::move(add), delta), duration);
}

TweenHandle Path(Vec3Getter get, Vec3Setter set, std::vector<Vec3> points, float duration, PathType type,
                 int resolution) {
    if (points.empty()) {
        // Still a tween, so the caller's chain and its completion work; it moves nothing.
        Log::Error("Tween: a path needs at least one point; the object stays where it is");
        return Make(nullptr, duration);
    }
    return Make(
        std::make_unique<PathProperty>(std::move(get), std::move(set), std::move(points), type, resolution),
        duration);
}

TweenHandle Jump(Vec3Getter get, Vec3Setter set, Vec3 end, float height, int count, float duration) {
    return Make(std::make_unique<JumpProperty>(std::move(get), std::move(set), end, height, count), duration);
}

TweenHandle Shake(Vec3Getter get, Vec3Setter set, float duration, const ShakeOptions& options) {
    uint32_t seed = Manager().NextRandomSeed();
    return Make(std::make_unique<ShakeProperty>(std::move(get), std::move(set), duration, options, seed),
                duration);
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
