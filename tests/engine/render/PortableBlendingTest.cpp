// Headless shots that are compared across machines and builds blend on SDL's
// portable code: a see-through sprite over an opaque frame leaves it opaque
// and mixes its colours by their alpha, to the level.
#include <cstdlib>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/RenderTestFixture.h"
#include "engine/render/SpriteRenderer.h"

using namespace eng;

namespace {

class PortableBlendingTest : public testing_support::RenderTest {};

TEST_F(PortableBlendingTest, SeeThroughPixelsOverAnOpaqueFrameMixByTheirAlphaAndLeaveItOpaque) {
    ASSERT_TRUE(Renderer::Init({.headless = true, .width = 540, .height = 960, .portableBlending = true}));
    Camera* cam = MakeCamera();
    cam->backgroundColor = {100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1};
    // Every alpha from 0 to 252 across, colours that change down.
    constexpr int kSize = 64;
    PixelBuffer pixels(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            pixels.Set(x, y, {static_cast<uint8_t>(y * 4), 200, static_cast<uint8_t>(255 - y * 4), static_cast<uint8_t>(x * 4)});
    Texture* texture = Atlas::AddTexture(std::make_unique<Texture>("tex/ramp", std::move(pixels)));
    Sprite s;
    s.name = "ramp";
    s.texture = texture;
    s.w = s.h = kSize;
    Atlas::AddSprite(s);
    // The frame is half the reference size: at scale 2 a texel is a pixel.
    GameObject* ramp = GameObject::Create("Ramp");
    ramp->transform().SetLocalScale({2, 2, 1});
    ramp->AddComponent<SpriteRenderer>()->sprite.Set("ramp");

    const PixelBuffer frame = Capture();
    int opaque = 0, mixed = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) opaque += frame.At(x, y).a == 255;
    EXPECT_EQ(opaque, frame.width * frame.height);
    const int x0 = 270 - kSize / 2, y0 = 480 - kSize / 2;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float a = x * 4 / 255.0f;
            const Rgba got = frame.At(x0 + x, y0 + y);
            const float want[3] = {y * 4 * a + 100 * (1 - a), 200 * a + 100 * (1 - a), (255 - y * 4) * a + 100 * (1 - a)};
            const uint8_t channels[3] = {got.r, got.g, got.b};
            bool near = true;
            for (int c = 0; c < 3; ++c) near = near && std::abs(channels[c] - want[c]) <= 1.5f;
            mixed += near;
        }
    EXPECT_EQ(mixed, kSize * kSize);
}

}  // namespace
