#pragma once
// One image a slot can show: an atlas sprite whose pivot sits at an offset in
// the bone's space.
#include <string>

#include "engine/core/Affine2.h"

namespace eng {

struct Attachment {
    std::string sprite;  // atlas sprite name, e.g. "pets/cat/tail"
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    Affine2 local;  // the offset above as a matrix, made once at load
};

}  // namespace eng
