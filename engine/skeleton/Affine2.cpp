/*
 * Builds the matrix that scales, then rotates, then translates.
 */
#include "engine/skeleton/Affine2.h"

#include <cmath>

namespace eng {

Affine2 Affine2::FromTRS(float x, float y, float rotationDeg, float scaleX, float scaleY) {
    float r = rotationDeg * kDegToRad;
    float cs = std::cos(r), sn = std::sin(r);
    // With 90 degrees and scale 2, 1, the point (1, 0) lands on (0, 2) plus the translation.
    return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
}

}  // namespace eng
