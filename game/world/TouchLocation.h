#pragma once
// A finger that is down, and the touch point that follows it.

namespace game {

class TouchPoint;

struct TouchLocation {
    int touchId = 0;
    TouchPoint* touchPoint = nullptr;
    bool isOverUI = false;

    TouchLocation(int newTouchId, TouchPoint* newTouchPoint, bool newIsOverUI)
        : touchId(newTouchId), touchPoint(newTouchPoint), isOverUI(newIsOverUI) {}
};

}  // namespace game
