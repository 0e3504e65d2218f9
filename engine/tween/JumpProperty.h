#pragma once
// A jump towards an end position: the position moves there along the eased
// progress while `count` hops of `height` lift it on the y axis; it lands
// exactly on the end position.
#include <functional>

#include "engine/tween/TweenProperty.h"
#include "engine/tween/TweenValue.h"

namespace eng {

class JumpProperty final : public TweenProperty {
  public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    JumpProperty(Getter get, Setter set, Vec3 end, float height, int count);

    void ReadStart() override { start_ = get_(); }
    void Apply(float eased, int increments) override;

  private:
    Getter get_;
    Setter set_;
    Vec3 start_;
    Vec3 end_;
    float height_;
    int count_;
};

}  // namespace eng
