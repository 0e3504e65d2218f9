#pragma once
// The value types a tween can animate, and the one operation they need:
// a + (b - a) * k, where k may exceed 1 (incremental loops, overshooting eases).
#include <concepts>
#include <type_traits>

#include "engine/core/Math.h"

namespace eng {

template <class T>
concept TweenValue =
    std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Color>;

// Whole numbers given as end values (To(get, set, 0, 1)) animate as float.
template <class T>
using TweenValueOf = std::conditional_t<std::is_arithmetic_v<T>, float, T>;

inline float Mix(float a, float b, float k) {
    return a + (b - a) * k;
}
inline Vec2 Mix(Vec2 a, Vec2 b, float k) {
    return a + (b - a) * k;
}
inline Vec3 Mix(Vec3 a, Vec3 b, float k) {
    return a + (b - a) * k;
}
inline Color Mix(Color a, Color b, float k) {
    return {Mix(a.r, b.r, k), Mix(a.g, b.g, k), Mix(a.b, b.b, k), Mix(a.a, b.a, k)};
}

}  // namespace eng
