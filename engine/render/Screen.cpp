/*
 * Keeps the window size and converts points between window pixels and the canvas. Both conversions
 * refit the viewport from the stored size on each call, so they undo each other and follow a
 * resize at once.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace eng {

int Screen::width_ = 540;
int Screen::height_ = 960;

void Screen::SetSize(int width, int height) {
    // At least 1, because the fit divides by the height and the conversions by the fitted size.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

Viewport Screen::FitViewport(int width, int height) {
    const float aspect = kReferenceWidth / kReferenceHeight;
    float w = static_cast<float>(width), h = static_cast<float>(height);
    // 1920 x 1080 is wide: w = round(607.5) = 608, and the bars are 656 each.
    if (w / h > aspect)
        w = std::round(h * aspect);  // wide window: bars left and right
    else
        h = std::round(w / aspect);  // tall window: bars top and bottom
    return {std::floor((static_cast<float>(width) - w) / 2), std::floor((static_cast<float>(height) - h) / 2), w, h};
}

Vec2 Screen::ScreenToCanvas(Vec2 p) {
    Viewport v = viewport();
    return {(p.x - v.x) * kReferenceWidth / v.w, (p.y - v.y) * kReferenceHeight / v.h};
}

Vec2 Screen::CanvasToScreen(Vec2 c) {
    Viewport v = viewport();
    return {v.x + c.x * v.w / kReferenceWidth, v.y + c.y * v.h / kReferenceHeight};
}

}  // namespace eng
