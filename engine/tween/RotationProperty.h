#pragma once
// Euler angles in degrees towards an end rotation, either the shortest way
// (each axis turns at most 180 degrees) or beyond 360 (the raw angles are
// interpolated, so 0 -> -360 is one full turn).
#include <cstdint>

#include "engine/tween/ValueProperty.h"

namespace eng {

enum class RotateMode : uint8_t { Shortest, Beyond360 };

class RotationProperty final : public ValueProperty<Vec3> {
  public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    RotationProperty(Getter get, Setter set, Vec3 end, RotateMode mode);
    void ReadStart() override;

  private:
    Vec3 requestedEnd_;
    RotateMode mode_;
};

}  // namespace eng
