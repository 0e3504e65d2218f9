#pragma once
// The window (or, headless, an offscreen surface drawn by SDL's software
// renderer) and the frame: render-texture cameras, then the screen cameras'
// world, then the screen layers (canvases, overlays), then screenshots.
// Headless, a frame is drawn only when a screenshot is due.
#include <string>

#include "engine/render/PixelBuffer.h"

struct SDL_Renderer;

namespace eng {

class ScreenLayer;

struct RendererOptions {
    bool headless = false;
    int width = 540;
    int height = 960;
    std::string title = "Paw Haven";
    // Headless: the same pixels on every machine and build, for shots that
    // are compared, at several times the cost of each blend.
    bool portableBlending = false;
};

struct RenderStats {
    int drawCalls = 0;
    int batches = 0;
    int vertices = 0;
    int worldDrawn = 0;
    int worldCulled = 0;
    // Pixels written, in viewports: 1 = the whole viewport once.
    float fillScreens = 0;
    // Draw calls (the screen's clear counts as one) that a later opaque
    // rectangle paints over whole: skipped, so not among drawCalls.
    int hiddenCalls = 0;
};

class Renderer {
public:
    // Opens the window or surface and adds the input and render hooks to the
    // loop. False (logged) when SDL cannot give us either.
    static bool Init(const RendererOptions& options);
    static void Shutdown();
    static bool initialized();
    static bool headless();

    // Headless: a new surface of that size; window: resizes the window.
    static void SetWindowSize(int width, int height);
    static void ToggleFullscreen();

    // Writes a PNG of the next rendered frame (headless: renders it).
    static void RequestScreenshot(const std::string& path);
    static bool screenshotPending();
    // Headless: draws the next frame though no screenshot is due, for its stats.
    static void RequestFrame();
    static bool framePending();

    // Builds the frame's triangles (our side: layout, transforms, culling,
    // sorting, batching) without touching the rasteriser.
    static void PrepareFrame();
    // Rasterises what PrepareFrame built.
    static void SubmitFrame();
    // Both, then pending screenshots and, with a window, present.
    static void RenderNow();
    // The frame rasterised last, RGBA. Headless (with a window the back
    // buffer is gone once presented; screenshots read it before that).
    static bool ReadPixels(PixelBuffer& out);

    static const RenderStats& stats();

    static void AddScreenLayer(ScreenLayer* layer);
    static void RemoveScreenLayer(ScreenLayer* layer);
};

}  // namespace eng
