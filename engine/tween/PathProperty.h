#pragma once
// A position along a path that starts where the object is when the tween
// starts, then runs through the given points.
#include <functional>
#include <vector>

#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenProperty.h"

namespace eng {

class PathProperty final : public TweenProperty {
  public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    // points must not be empty.
    PathProperty(Getter get, Setter set, std::vector<Vec3> points, PathType type, int resolution);

    void ReadStart() override;
    void Apply(float eased, int increments) override;

  private:
    Getter get_;
    Setter set_;
    std::vector<Vec3> points_;
    PathType type_;
    int resolution_;
    TweenPath path_;
};

}  // namespace eng
