#pragma once
// The world as one camera sees it: visible drawables in draw order.
#include "engine/render/Camera.h"

namespace eng {

class DrawList;

struct WorldPassStats {
    int drawn = 0;
    int culled = 0;
};

class WorldPass {
public:
    static void Build(const Camera& camera, DrawList& list, WorldPassStats& stats);
};

}  // namespace eng
