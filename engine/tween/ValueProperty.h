#pragma once
// A plain value from its current value to an end value: every shortcut
// (position, scale, alpha, fill amount...) and every "virtual" value is one
// of these with its own getter and setter.
#include <functional>
#include <utility>

#include "engine/tween/TweenProperty.h"
#include "engine/tween/TweenValue.h"

namespace eng {

template <TweenValue T>
class ValueProperty : public TweenProperty {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueProperty(Getter get, Setter set, T end) : get_(std::move(get)), set_(std::move(set)), end_(end) {}

    void ReadStart() override { start_ = get_(); }
    void Apply(float eased, int increments) override {
        set_(Mix(start_, end_, static_cast<float>(increments) + eased));
    }

  protected:
    Getter get_;
    Setter set_;
    T start_{};
    T end_;
};

}  // namespace eng
