#pragma once
// Making tweens, and the frame hooks of the tween system. Every tween is a
// getter and a setter over one value; a shortcut for a transform or an image
// adds the target and its object's link:
//   return Tweens::To([&t] { return t.position(); }, [&t](Vec3 p) { t.SetPosition(p); }, end, seconds)
//       .SetTarget(&t, t.gameObject().handle());
// Tweens start on the next update; by default they ease OutQuad and run on
// scaled time.
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/RotationProperty.h"
#include "engine/tween/ShakeProperty.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenValue.h"
#include "engine/tween/ValueProperty.h"

namespace eng::Tweens {

using Vec3Getter = std::function<Vec3()>;
using Vec3Setter = std::function<void(Vec3)>;

// A tween of a property of type P (a TweenProperty) made from `args`.
template <class P, class... Args>
TweenHandle Make(float duration, Args&&... args) {
    return TweenHandle(TweenManager::Global().Add<P>(duration, std::forward<Args>(args)...));
}

// float, Vec2, Vec3 or Color (a "virtual" value is just a getter and a setter).
template <class Get, class Set, class End>
TweenHandle To(Get&& get, Set&& set, End end, float duration) {
    using T = TweenValueOf<End>;
    static_assert(TweenValue<T>, "tweens animate float, Vec2, Vec3 or Color");
    using Property = ValueProperty<T, std::decay_t<Get>, std::decay_t<Set>>;
    return Make<Property>(duration, std::forward<Get>(get), std::forward<Set>(set), static_cast<T>(end));
}

// Euler angles in degrees.
TweenHandle Rotate(Vec3Getter get, Vec3Setter set, Vec3 end, float duration,
                   RotateMode mode = RotateMode::Shortest);
// Adds `delta` over the duration; `add` receives each frame's share (for a
// rotation added on the world axes, the transform rotates by it in world space).
TweenHandle By(std::function<void(Vec3)> add, Vec3 delta, float duration);
// From the position at the start through `points`.
TweenHandle Path(Vec3Getter get, Vec3Setter set, std::vector<Vec3> points, float duration,
                 PathType type = PathType::Linear, int resolution = 10);
// `count` hops of `height` (on y) that land on `end`.
TweenHandle Jump(Vec3Getter get, Vec3Setter set, Vec3 end, float height, int count, float duration);
// Around the position at the start, and back to it.
TweenHandle Shake(Vec3Getter get, Vec3Setter set, float duration, const ShakeOptions& options = {});

SequenceHandle Sequence();

// Frame step 5: scaled tweens advance by the scaled delta, unscaled ones by the real one.
void Update(float scaledDelta, float unscaledDelta);
int KillTweensOf(Handle object);
int KillTweensOf(const void* target);
void KillAll();
int ActiveCount();
// Shakes made afterwards draw from this seed (the game passes --seed).
void SetRandomSeed(uint32_t seed);

}  // namespace eng::Tweens
