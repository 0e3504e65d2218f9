#pragma once
// What a tween animates. The manager owns the clock (delay, loops, ease) and
// hands each property the eased progress of the current loop; the property
// turns that into a value and writes it through its setter.

namespace eng {

class TweenProperty {
  public:
    virtual ~TweenProperty() = default;
    // Called once, when the tween starts after its delay: read the start value.
    virtual void ReadStart() = 0;
    // eased: eased progress of the current loop (may leave 0..1 for Back and
    // Elastic); increments: loops already completed when looping Incremental,
    // else 0.
    virtual void Apply(float eased, int increments) = 0;
};

}  // namespace eng
