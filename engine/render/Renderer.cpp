#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/RealtimeDriver.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/render/Overdraw.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenLayer.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldPass.h"

namespace eng {
namespace {

struct Pass {
    RenderTexture* target = nullptr;  // null: the screen
    bool clear = false;
    Color clearColor;
    DrawList list;
};

struct RendererState {
    bool up = false;
    bool headless = false;
    bool portableBlending = false;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool software = false;  // SDL's own rasteriser (headless, or no GPU)
    std::vector<std::string> screenshots;
    bool frameRequested = false;
    std::vector<ScreenLayer*> layers;
    std::vector<Pass> passes;  // kept between frames for their capacity
    size_t passCount = 0;
    RenderStats stats;
    int renderHook = 0;
    int keyHandler = 0;
};

RendererState& State() {
    static RendererState s;
    return s;
}

Pass& NextPass(RenderTexture* target, bool clear, Color color) {
    RendererState& s = State();
    if (s.passCount == s.passes.size()) s.passes.emplace_back();
    Pass& p = s.passes[s.passCount++];
    p.target = target;
    p.clear = clear;
    p.clearColor = color;
    p.list.Clear();
    p.list.SetBlitRects(s.software);
    return p;
}

SDL_Rect ToRect(const Viewport& v) {
    return {static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.w), static_cast<int>(v.h)};
}

// SDL blends two surfaces whose colours sit at the same bits on a SIMD path
// on some CPUs, and stretches on one, which round differently from its
// portable code. Headless shots that are compared across builds keep every
// blend between unlike layouts: textures are RGBA32 (ABGR), SDL's scaling
// and fill buffers ARGB8888 or the target's own; the frame has no alpha
// (a fill's buffer then is ARGB8888) and render targets are BGRA.
constexpr uint32_t kPortableFrame = SDL_PIXELFORMAT_RGBX8888;
constexpr uint32_t kPortableTarget = SDL_PIXELFORMAT_BGRA8888;

uint32_t TargetFormat() { return State().portableBlending ? kPortableTarget : uint32_t{SDL_PIXELFORMAT_RGBA32}; }

bool CreateSurfaceRenderer(int width, int height) {
    RendererState& s = State();
    const uint32_t format = s.portableBlending ? kPortableFrame : uint32_t{SDL_PIXELFORMAT_RGBA32};
    s.surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, format);
    if (s.surface) s.renderer = SDL_CreateSoftwareRenderer(s.surface);
    if (!s.renderer) {
        Log::Error(std::string("cannot create the offscreen renderer: ") + SDL_GetError());
        return false;
    }
    return true;
}

void DestroyDevice() {
    RendererState& s = State();
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    s.renderer = nullptr;
    RenderDevice::Set(nullptr, TargetFormat());
    if (s.surface) SDL_FreeSurface(s.surface);
    s.surface = nullptr;
}

void AdoptDevice() {
    RendererState& s = State();
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    s.software = SDL_GetRendererInfo(s.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    RenderDevice::Set(s.renderer, TargetFormat());
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(s.renderer, &w, &h);
    Screen::SetSize(w, h);
}

void WriteScreenshots() {
    RendererState& s = State();
    if (s.screenshots.empty()) return;
    PixelBuffer frame;
    bool ok = Renderer::ReadPixels(frame);
    for (const std::string& path : s.screenshots)
        if (ok) frame.WritePng(path);
    s.screenshots.clear();
}

// Skips what later opaque rectangles paint over, each render texture on its
// own, then the screen's passes together in the order they are drawn; and
// sums the fill of what is left.
void CullHidden(const SDL_Rect& viewport) {
    RendererState& s = State();
    const float screenArea = float(viewport.w) * float(viewport.h);
    auto add = [&](const OverdrawFigures& f) {
        s.stats.fillScreens += f.fill;
        s.stats.hiddenCalls += f.hiddenCalls;
    };
    std::vector<DrawList*> screen;
    Pass* screenClear = nullptr;
    for (size_t i = 0; i < s.passCount; ++i) {
        Pass& p = s.passes[i];
        if (p.target) {
            // A render texture is always cleared whole.
            DrawList* list = &p.list;
            add(Overdraw::Cull({&list, 1}, nullptr, screenArea));
            s.stats.fillScreens += float(p.target->width()) * float(p.target->height()) / screenArea;
            continue;
        }
        if (p.clear) screenClear = &p;
        screen.push_back(&p.list);
    }
    const PixelRect view{float(viewport.x), float(viewport.y), float(viewport.x + viewport.w),
                         float(viewport.y + viewport.h)};
    const OverdrawFigures f = Overdraw::Cull(screen, screenClear ? &view : nullptr, screenArea);
    if (f.clearHidden) screenClear->clear = false;
    add(f);
}

}  // namespace

bool Renderer::Init(const RendererOptions& options) {
    RendererState& s = State();
    if (s.up) Shutdown();
    s.headless = options.headless;
    s.portableBlending = options.portableBlending;
    s.stats = {};
    // No display needed headless; an explicit SDL_VIDEODRIVER (offscreen) wins.
    if (options.headless && !SDL_getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("cannot start SDL video: ") + SDL_GetError());
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    bool ok = false;
    if (options.headless) {
        ok = CreateSurfaceRenderer(options.width, options.height);
    } else {
        // Should SDL's own rasteriser draw the window (no GPU), its picture goes
        // to the display as it is: through a GL texture it costs an upload and
        // a second, software GL pass each frame. Only that renderer reads it.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        s.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                    options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (s.window) {
            s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
        }
        ok = s.renderer != nullptr;
        if (!ok) Log::Error(std::string("cannot open the window: ") + SDL_GetError());
    }
    if (!ok) {
        DestroyDevice();
        if (s.window) SDL_DestroyWindow(s.window);
        s.window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    AdoptDevice();
    // A window's device keeps its own copy of every texture; headless, the
    // screenshot path and tests read ours.
    Texture::SetKeepPixels(!s.window);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(s.renderer, &info);
    // A display faster than the game's rate: the loop's beat paces alone, and
    // waiting for refreshes as well would hold some frames two of them.
    RealtimeDriver::SetPresentPaced(s.window && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0, [] {
        if (SDL_Renderer* r = State().renderer) SDL_RenderSetVSync(r, 0);
    });
    s.up = true;
    Input::Init();
    s.renderHook = Loop::AddHook(Loop::Stage::Render, [] {
        if (!State().headless || !State().screenshots.empty() || State().frameRequested) RenderNow();
    });
    s.keyHandler = Input::onKeyDown().Add([](SDL_Keycode key) {
        if (key == SDLK_F11) ToggleFullscreen();
    });
    return true;
}

void Renderer::Shutdown() {
    RendererState& s = State();
    if (!s.up) return;
    Loop::RemoveHook(s.renderHook);
    Input::onKeyDown().Remove(s.keyHandler);
    Input::Shutdown();
    s.passes.clear();
    s.passCount = 0;
    s.screenshots.clear();
    DestroyDevice();
    if (s.window) SDL_DestroyWindow(s.window);
    s.window = nullptr;
    Fonts::Clear();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    s.up = false;
}

bool Renderer::initialized() { return State().up; }
bool Renderer::headless() { return State().headless; }

void Renderer::SetWindowSize(int width, int height) {
    RendererState& s = State();
    if (!s.up) {
        Screen::SetSize(width, height);
        return;
    }
    if (s.window) {
        // Same renderer, bigger back buffer: the textures stay.
        SDL_SetWindowSize(s.window, width, height);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(s.renderer, &w, &h);
        Screen::SetSize(w, h);
        return;
    }
    s.passCount = 0;
    DestroyDevice();
    if (CreateSurfaceRenderer(width, height)) AdoptDevice();
}

void Renderer::ToggleFullscreen() {
    SDL_Window* w = State().window;
    if (!w) return;
    bool full = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(w, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Renderer::RequestScreenshot(const std::string& path) { State().screenshots.push_back(path); }
bool Renderer::screenshotPending() { return !State().screenshots.empty(); }
void Renderer::RequestFrame() { State().frameRequested = true; }
bool Renderer::framePending() { return State().frameRequested; }

void Renderer::PrepareFrame() {
    RendererState& s = State();
    s.stats = {};
    s.passCount = 0;
    if (!s.renderer) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(s.renderer, &w, &h);
    Screen::SetSize(w, h);
    for (ScreenLayer* layer : std::vector<ScreenLayer*>(s.layers)) layer->PrepareLayer();

    std::vector<Camera*> cameras = Camera::all();
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    WorldPassStats world;
    for (Camera* c : cameras)
        if (RenderTexture* t = c->target()) {
            DrawList& list = NextPass(t, true, c->backgroundColor).list;
            list.PushClip({0, 0, t->width(), t->height()});
            WorldPass::Build(*c, list, world);
        }
    const SDL_Rect viewport = ToRect(Screen::viewport());
    // The screens first: when one covers the viewport with an opaque backdrop
    // (home), the world under it is neither built nor drawn.
    std::vector<ScreenLayer*> layers = s.layers;
    std::stable_sort(layers.begin(), layers.end(), [](ScreenLayer* a, ScreenLayer* b) { return a->screenOrder() < b->screenOrder(); });
    const size_t uiIndex = s.passCount;
    Pass& ui = NextPass(nullptr, false, {});
    ui.list.PushClip(viewport);
    for (ScreenLayer* layer : layers) layer->SubmitLayer(ui.list);
    if (!ui.list.coversTarget()) {
        bool cleared = false;
        for (Camera* c : cameras) {
            if (c->target()) continue;
            Pass& p = NextPass(nullptr, !cleared, c->backgroundColor);
            cleared = true;
            p.list.PushClip(viewport);
            WorldPass::Build(*c, p.list, world);
        }
        // The screens draw over the world.
        std::rotate(s.passes.begin() + long(uiIndex), s.passes.begin() + long(uiIndex) + 1,
                    s.passes.begin() + long(s.passCount));
    }

    s.stats.worldDrawn = world.drawn;
    s.stats.worldCulled = world.culled;
    for (size_t i = 0; i < s.passCount; ++i) {
        s.stats.batches += static_cast<int>(s.passes[i].list.batches().size());
        s.stats.vertices += static_cast<int>(s.passes[i].list.vertexCount());
    }
    CullHidden(viewport);
}

void Renderer::SubmitFrame() {
    RendererState& s = State();
    SDL_Renderer* r = s.renderer;
    if (!r) return;
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);  // the letterbox bars
    const SDL_Rect viewport = ToRect(Screen::viewport());
    auto byte = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
    int calls = 0;
    for (size_t i = 0; i < s.passCount; ++i) {
        Pass& p = s.passes[i];
        SDL_Texture* target = p.target ? p.target->sdl() : nullptr;
        if (p.target && !target) continue;
        SDL_SetRenderTarget(r, target);
        if (p.clear) {
            const Color& c = p.clearColor;
            SDL_SetRenderDrawColor(r, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
            if (target) {
                SDL_RenderClear(r);
            } else {
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
                SDL_RenderFillRect(r, &viewport);
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            }
        }
        calls += p.list.Execute(r);
    }
    SDL_SetRenderTarget(r, nullptr);
    s.stats.drawCalls = calls;
}

void Renderer::RenderNow() {
    if (!State().renderer) return;
    State().frameRequested = false;
    PrepareFrame();
    SubmitFrame();
    WriteScreenshots();
    if (State().window) SDL_RenderPresent(State().renderer);
}

bool Renderer::ReadPixels(PixelBuffer& out) {
    RendererState& s = State();
    if (!s.renderer) {
        Log::Error("cannot read the frame: no renderer");
        return false;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(s.renderer, &w, &h);
    out = PixelBuffer(w, h);
    if (SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) != 0) {
        Log::Error(std::string("cannot read the frame: ") + SDL_GetError());
        return false;
    }
    return true;
}

const RenderStats& Renderer::stats() { return State().stats; }

void Renderer::AddScreenLayer(ScreenLayer* layer) {
    auto& l = State().layers;
    if (std::find(l.begin(), l.end(), layer) == l.end()) l.push_back(layer);
}

void Renderer::RemoveScreenLayer(ScreenLayer* layer) { std::erase(State().layers, layer); }

}  // namespace eng
