#pragma once
// A path through points, walked at constant speed: progress 0..1 is the share
// of the path's length. Catmull-Rom curves pass through every point; their
// length is measured with `resolution` samples per segment.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class PathType : uint8_t { Linear, CatmullRom };

class TweenPath {
  public:
    TweenPath() = default;
    // points must not be empty.
    TweenPath(std::vector<Vec3> points, PathType type, int resolution);

    // Progress outside 0..1 (overshooting eases) stays at the ends.
    Vec3 Evaluate(float progress) const;
    // The progress at which the path passes points[i].
    float WaypointProgress(size_t i) const;
    float Length() const { return lengths_.back(); }
    const std::vector<Vec3>& points() const { return points_; }

  private:
    Vec3 SegmentPoint(size_t segment, float u) const;

    std::vector<Vec3> points_;
    PathType type_ = PathType::Linear;
    int samplesPerSegment_ = 1;
    std::vector<float> lengths_{0.0f};  // path length at each sample
};

}  // namespace eng
