#pragma once
// The tub's pictures, which a layout may fade together.
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {
class Image;
}

namespace game {

class Bathtub : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "Bathtub";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    std::vector<eng::Image*> Img;

    // Every picture to opacity endVal over dur seconds, linearly.
    void FadeObject(float endVal, float dur);
};

}  // namespace game
