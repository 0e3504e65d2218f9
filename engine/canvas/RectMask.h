#pragma once
// Clips the drawing and the touches of everything below its object to its
// object's rect (on screen: the rect's bounding box).
#include "engine/core/Component.h"

namespace eng {

class RectMask : public Component {
public:
    static constexpr const char* kTypeName = "RectMask";
    const char* TypeName() const override { return kTypeName; }
};

}  // namespace eng
