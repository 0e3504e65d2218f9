#pragma once
// What a pointer handler is told about the finger.
#include "engine/core/Math.h"

namespace eng {

class GameObject;

struct PointerEvent {
    int fingerId = 0;
    Vec2 screenPosition;       // window pixels, y down
    Vec2 canvasPosition;       // canvas reference units, y down from the viewport's top-left
    Vec3 worldPosition;        // on the camera's plane
    Vec2 delta;                // canvas units since the last event of this finger, y down
    Vec3 worldDelta;
    Vec2 pressCanvasPosition;  // where the finger went down
    GameObject* pressed = nullptr;  // the object that took the down (null once a drag cancelled it)
    GameObject* hit = nullptr;      // the topmost raycast target under the finger now
};

}  // namespace eng
