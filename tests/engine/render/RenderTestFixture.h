#pragma once
// Headless renderer on a 540 x 960 surface, an empty atlas, and helpers to
// make flat-coloured sprites and read back the frame.
#include <memory>
#include <string>

#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace testing_support {

constexpr eng::Rgba kRed{255, 0, 0, 255};
constexpr eng::Rgba kGreen{0, 255, 0, 255};
constexpr eng::Rgba kBlue{0, 0, 255, 255};
constexpr eng::Rgba kWhite{255, 255, 255, 255};
constexpr eng::Rgba kBlack{0, 0, 0, 255};

class RenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Atlas::Clear();
        ASSERT_TRUE(eng::Renderer::Init({.headless = true, .width = 540, .height = 960}));
    }
    void TearDown() override {
        EngineTest::TearDown();
        eng::Renderer::Shutdown();
        eng::Atlas::Clear();
    }

    // A sprite of w x h pixels of one colour, on a texture of its own.
    static const eng::Sprite* SolidSprite(const std::string& name, int w, int h, eng::Rgba color, eng::Vec2 pivot = {0.5f, 0.5f}) {
        eng::PixelBuffer pixels(w, h);
        pixels.Fill(color);
        eng::Texture* t = eng::Atlas::AddTexture(std::make_unique<eng::Texture>("tex/" + name, std::move(pixels)));
        eng::Sprite s;
        s.name = name;
        s.texture = t;
        s.w = static_cast<float>(w);
        s.h = static_cast<float>(h);
        s.pivot = pivot;
        eng::Atlas::AddSprite(s);
        return eng::Atlas::FindSprite(name);
    }

    static eng::Camera* MakeCamera(eng::Vec3 position = {}) {
        eng::GameObject* o = eng::GameObject::Create("Main Camera");
        o->transform().SetPosition(position);
        auto* c = o->AddComponent<eng::Camera>();
        c->backgroundColor = {0, 0, 0, 1};
        return c;
    }

    static eng::PixelBuffer Capture() {
        eng::Renderer::RenderNow();
        eng::PixelBuffer frame;
        eng::Renderer::ReadPixels(frame);
        return frame;
    }

    // Pixels of a colour (within a tolerance per channel) inside a box.
    static int CountColor(const eng::PixelBuffer& f, eng::Rgba c, int x0 = 0, int y0 = 0, int x1 = 1 << 20, int y1 = 1 << 20,
                          int tolerance = 8) {
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, f.height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, f.width); ++x) {
                eng::Rgba p = f.At(x, y);
                if (std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance) ++n;
            }
        return n;
    }
};

}  // namespace testing_support
