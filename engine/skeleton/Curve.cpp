#include "engine/skeleton/Curve.h"

#include <cmath>

namespace eng {
namespace {
constexpr float kEpsilon = 1e-5f;
}  // namespace

Curve Curve::Bezier(float x1, float y1, float x2, float y2) {
    Curve c;
    c.type_ = Type::Bezier;
    c.cx_ = 3 * x1;
    c.bx_ = 3 * (x2 - x1) - c.cx_;
    c.ax_ = 1 - c.cx_ - c.bx_;
    c.cy_ = 3 * y1;
    c.by_ = 3 * (y2 - y1) - c.cy_;
    c.ay_ = 1 - c.cy_ - c.by_;
    // Solve() reads the guesses: start from the identity, then refine each.
    for (int i = 0; i < kGuesses - 1; ++i) c.guess_[i] = float(i + 1) / kGuesses;
    float solved[kGuesses - 1];
    for (int i = 0; i < kGuesses - 1; ++i) solved[i] = c.Solve(float(i + 1) / kGuesses);
    for (int i = 0; i < kGuesses - 1; ++i) c.guess_[i] = solved[i];
    return c;
}

float Curve::Solve(float progress) const {
    // With control x in 0..1, x(s) is monotonic. Newton from an interpolated
    // guess converges in a step or two; where the slope is flat it can
    // overshoot, and bisection finishes the job.
    float at = progress * kGuesses;
    int i = int(at);
    float lo = i == 0 ? 0 : guess_[i - 1];
    float hi = i >= kGuesses - 1 ? 1 : guess_[i];
    float s = lo + (hi - lo) * (at - float(i));
    for (int n = 0; n < 4; ++n) {
        float err = X(s) - progress;
        if (std::fabs(err) < kEpsilon) return s;
        float slope = (3 * ax_ * s + 2 * bx_) * s + cx_;
        if (std::fabs(slope) < 1e-6f) break;
        s -= err / slope;
        if (s < 0 || s > 1) break;
    }
    lo = 0;
    hi = 1;
    s = progress;
    for (int n = 0; n < 30 && hi - lo > kEpsilon; ++n) {
        if (X(s) < progress)
            lo = s;
        else
            hi = s;
        s = (lo + hi) * 0.5f;
    }
    return s;
}

float Curve::Apply(float progress) const {
    switch (type_) {
        case Type::Linear: return progress;
        case Type::Stepped: return 0;
        case Type::Bezier: break;
    }
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    float s = Solve(progress);
    return ((ay_ * s + by_) * s + cy_) * s;
}

}  // namespace eng
