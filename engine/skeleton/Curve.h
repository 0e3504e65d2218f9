#pragma once
// How a key moves towards the next one: in a straight line, not at all until
// the next key (stepped), or along a cubic bezier from (0,0) to (1,1) with
// control points (x1,y1) and (x2,y2) in the unit square.
#include <cstdint>

namespace eng {

class Curve {
public:
    enum class Type : uint8_t { Linear, Stepped, Bezier };

    static constexpr Curve Linear() { return {}; }
    static constexpr Curve Stepped() {
        Curve c;
        c.type_ = Type::Stepped;
        return c;
    }
    static Curve Bezier(float x1, float y1, float x2, float y2);

    Type GetType() const { return type_; }
    // progress: the fraction (0..1) of the time between two keys; returns the
    // fraction of the way between their values.
    float Apply(float progress) const;

private:
    static constexpr int kGuesses = 8;

    float X(float s) const { return ((ax_ * s + bx_) * s + cx_) * s; }
    // The curve parameter s at which x(s) = progress.
    float Solve(float progress) const;

    // Polynomial coefficients of the bezier's x(s) and y(s), s in 0..1:
    // x(s) = ((ax * s + bx) * s + cx) * s. Kept instead of the control points
    // so sampling does no set-up work.
    float ax_ = 0, bx_ = 0, cx_ = 0, ay_ = 0, by_ = 0, cy_ = 0;
    // s where x(s) = i / kGuesses, i = 1 .. kGuesses - 1: a start so close
    // that Newton usually needs one step (sampling curves is the hot path of
    // posing).
    float guess_[kGuesses - 1] = {};
    Type type_ = Type::Linear;
};

}  // namespace eng
