#pragma once
// Pointer events for the UI. At the loop's input stage every finger is
// raycast once against the canvases (topmost first); that raycast answers
// IsPointerOverUI for the rest of the frame. Then:
//  - down goes to the topmost raycast target under the finger, bubbling up
//    to the nearest object with a down or click handler;
//  - drag goes to the nearest object with a drag handler above the target.
//    When that is the pressed object, drags flow at once; otherwise (a scroll
//    view around a button) the drag starts once the finger has moved past
//    kDragThreshold, and the press ends there without a click;
//  - up goes to the pressed object wherever the finger is; a click follows
//    when the finger is over the same object, or when it never left the
//    place it went down and nothing else that takes presses is there now (a
//    button that shrinks while pressed still takes a tap near its edge).
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

class EventSystem {
public:
    static constexpr float kDragThreshold = 20;  // canvas units

    // Adds the input stage hook (after the input module's own).
    static void Init();
    static void Shutdown();
    // The hook: raycast each finger and dispatch its events.
    static void Process();

    static bool IsPointerOverUI(int fingerId);
    // Objects of the raycast targets under a window pixel, topmost first.
    static std::vector<GameObject*> RaycastAll(Vec2 screenPixels);

    struct NodePoint {
        Vec2 canvas;  // canvas reference units, y down (what taps are given in)
        Vec2 screen;  // window pixels
        bool onScreen = false;  // active and inside the 9:16 viewport
    };
    // Where a tap on the object lands: the centre of its rect for UI objects,
    // else its world position through the main camera.
    static NodePoint ScreenPointOf(const GameObject& object);

    // The object of the last down (an input field keeps focus while selected).
    static GameObject* selected();
    static void SetSelected(GameObject* object);

    static void Reset();
};

}  // namespace eng
