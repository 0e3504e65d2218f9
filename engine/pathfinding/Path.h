#pragma once
// The answer to a path request.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct Path {
    bool error = false;
    std::string errorMessage;  // empty unless error
    // World positions to walk through, in order: first the start position itself
    // (so a walker never jumps to its node's centre), then the centre of every
    // node after the start node, ending with the goal node's centre. A walker
    // moved off an obstacle also gets its first walkable node's centre. A goal in
    // the start's own node gives the start position alone. Every point carries
    // the start's z, so walking along the path never changes depth.
    std::vector<Vec3> points;
};

}  // namespace eng
