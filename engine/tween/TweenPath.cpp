#include "engine/tween/TweenPath.h"

#include <algorithm>
#include <utility>

namespace eng {

TweenPath::TweenPath(std::vector<Vec3> points, PathType type, int resolution)
    : points_(std::move(points)), type_(type) {
    // Straight segments are measured exactly; only curves need samples.
    samplesPerSegment_ = type_ == PathType::Linear ? 1 : std::max(1, resolution);
    size_t segments = points_.size() - 1;
    lengths_.reserve(segments * samplesPerSegment_ + 1);
    Vec3 previous = points_.front();
    for (size_t s = 0; s < segments; ++s) {
        for (int k = 1; k <= samplesPerSegment_; ++k) {
            Vec3 p = SegmentPoint(s, static_cast<float>(k) / samplesPerSegment_);
            lengths_.push_back(lengths_.back() + Vec3::Distance(previous, p));
            previous = p;
        }
    }
}

Vec3 TweenPath::SegmentPoint(size_t segment, float u) const {
    const Vec3& p1 = points_[segment];
    const Vec3& p2 = points_[segment + 1];
    if (type_ == PathType::Linear) return Lerp(p1, p2, u);
    // The ends get mirrored neighbours, so the curve leaves the first point
    // and reaches the last one heading along the first and last segments.
    Vec3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2 - p2;
    Vec3 p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2 * 2 - p1;
    float u2 = u * u;
    float u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
           0.5f;
}

Vec3 TweenPath::Evaluate(float progress) const {
    float total = Length();
    if (points_.size() == 1 || total <= 0) return points_.back();
    float wanted = Clamp01(progress) * total;
    // The first sample whose length reaches the wanted length ends the span.
    size_t k = std::lower_bound(lengths_.begin() + 1, lengths_.end(), wanted) - lengths_.begin();
    k = std::min(k, lengths_.size() - 1);
    float spanStart = lengths_[k - 1];
    float span = lengths_[k] - spanStart;
    float within = span > 0 ? (wanted - spanStart) / span : 1.0f;
    size_t sample = k - 1;
    size_t segment = sample / samplesPerSegment_;
    float u = (static_cast<float>(sample % samplesPerSegment_) + within) / samplesPerSegment_;
    return SegmentPoint(segment, u);
}

float TweenPath::WaypointProgress(size_t i) const {
    float total = Length();
    if (total <= 0) return i == 0 ? 0.0f : 1.0f;
    return lengths_[std::min(i * samplesPerSegment_, lengths_.size() - 1)] / total;
}

}  // namespace eng
