#pragma once
// A plain value from its current value to an end value: every shortcut
// (position, scale, alpha, fill amount...) and every "virtual" value is one
// of these with its own getter and setter. It keeps the callables' own types
// (not std::function), so the setter is inlined into Apply: this is the one
// property most tweens are, and it runs every frame.
#include <functional>
#include <utility>

#include "engine/tween/TweenProperty.h"
#include "engine/tween/TweenValue.h"

namespace eng {

template <TweenValue T, class Get = std::function<T()>, class Set = std::function<void(T)>>
class ValueProperty : public TweenProperty {
  public:
    ValueProperty(Get get, Set set, T end) : set_(std::move(set)), end_(end), get_(std::move(get)) {}

    void ReadStart() override { start_ = get_(); }
    void Apply(float eased, int increments) override {
        set_(Mix(start_, end_, static_cast<float>(increments) + eased));
    }

  protected:
    // What every frame reads comes first; the getter is read once.
    Set set_;
    T start_{};
    T end_;
    Get get_;
};

}  // namespace eng
