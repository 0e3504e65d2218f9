#pragma once
// The animated values of one bone and one slot. The setup pose in
// SkeletonData and the live pose in Skeleton use the same types.
#include "engine/core/Math.h"

namespace eng {

struct BonePose {
    float x = 0, y = 0;
    float rotation = 0;  // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
};

struct SlotPose {
    int attachment = -1;  // attachment name id, -1 = nothing drawn
    Color color;
};

}  // namespace eng
