#include "engine/tween/PathProperty.h"

#include <utility>

namespace eng {
namespace {

// Closer than this, the start is taken to be on the first point already;
// a zero-length first segment would only waste one segment of samples.
constexpr float kSamePoint = 1e-4f;

}  // namespace

PathProperty::PathProperty(Getter get, Setter set, std::vector<Vec3> points, PathType type, int resolution)
    : get_(std::move(get)),
      set_(std::move(set)),
      points_(std::move(points)),
      type_(type),
      resolution_(resolution) {}

void PathProperty::ReadStart() {
    Vec3 start = get_();
    std::vector<Vec3> walked;
    walked.reserve(points_.size() + 1);
    if (Vec3::Distance(start, points_.front()) > kSamePoint) walked.push_back(start);
    walked.insert(walked.end(), points_.begin(), points_.end());
    path_ = TweenPath(std::move(walked), type_, resolution_);
}

void PathProperty::Apply(float eased, int increments) {
    const std::vector<Vec3>& walked = path_.points();
    Vec3 shift = (walked.back() - walked.front()) * static_cast<float>(increments);
    set_(path_.Evaluate(eased) + shift);
}

}  // namespace eng
