#pragma once
// The window's size and the 9:16 viewport inside it. The canvas reference
// space is 1080 x 1920 with y down from the viewport's top-left, as scripts
// and taps use it; the black bars outside the viewport belong to no one.
#include "engine/core/Math.h"

namespace eng {

struct Viewport {
    float x = 0, y = 0, w = 0, h = 0;  // window pixels, y down
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

class Screen {
public:
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;

    static int width() { return width_; }
    static int height() { return height_; }
    // Called by the renderer when the window or surface changes size.
    static void SetSize(int width, int height);

    // The largest 9:16 rectangle centred in a window, on whole pixels.
    static Viewport FitViewport(int width, int height);
    static Viewport viewport() { return FitViewport(width_, height_); }

    static Vec2 ScreenToCanvas(Vec2 screenPixels);
    static Vec2 CanvasToScreen(Vec2 canvasUnits);
    static bool IsInViewport(Vec2 screenPixels) { return viewport().Contains(screenPixels); }

private:
    static int width_;
    static int height_;
};

}  // namespace eng
