// Headless shots that are compared across machines and builds blend on SDL's
// portable code: a see-through sprite over an opaque frame leaves it opaque
// and mixes its colours by their alpha, to the level.
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTestFixture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldDrawable.h"

using namespace eng;

namespace {

class PortableBlendingTest : public testing_support::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(Renderer::Init({.headless = true, .width = 540, .height = 960, .portableBlending = true}));
    }
};

// A flat see-through square without a texture: SDL fills it in a buffer and
// blends that over the frame.
class SeeThroughFill : public WorldDrawable {
public:
    void Submit(DrawList& list) override {
        const Vec2 p[4] = {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};
        const Vec2 uv[4] = {};
        list.AddQuad(nullptr, p, uv, {200 / 255.0f, 40 / 255.0f, 120 / 255.0f, 0.5f});
    }
};

TEST_F(PortableBlendingTest, SeeThroughPixelsOverAnOpaqueFrameMixByTheirAlphaAndLeaveItOpaque) {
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

// Where SDL's fast paths blend layers of one byte order, they round their own
// way: a fill over the frame and a sprite over a render target mix exactly too.
void ExpectTintMixedOverGrey(const PixelBuffer& frame) {
    const float a = 128 / 255.0f;
    const int want[3] = {static_cast<int>(std::lround(200 * a + 100 * (1 - a))),
                         static_cast<int>(std::lround(40 * a + 100 * (1 - a))),
                         static_cast<int>(std::lround(120 * a + 100 * (1 - a)))};
    int exact = 0;
    for (int y = 460; y < 500; ++y)
        for (int x = 250; x < 290; ++x) {
            const Rgba got = frame.At(x, y);
            exact += std::abs(got.r - want[0]) <= 1 && std::abs(got.g - want[1]) <= 1 && std::abs(got.b - want[2]) <= 1 &&
                     got.a == 255;
        }
    const Rgba mid = frame.At(270, 480);
    EXPECT_EQ(exact, 40 * 40) << int(mid.r) << "," << int(mid.g) << "," << int(mid.b) << "," << int(mid.a);
}

constexpr Color kGrey{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1};

TEST_F(PortableBlendingTest, ASeeThroughFillMixesExactly) {
    MakeCamera()->backgroundColor = kGrey;
    GameObject::Create("Fill")->AddComponent<SeeThroughFill>();
    ExpectTintMixedOverGrey(Capture());
}

TEST_F(PortableBlendingTest, ASeeThroughSpriteOverARenderTargetMixesExactly) {
    MakeCamera()->backgroundColor = kGrey;
    auto* rt = static_cast<RenderTexture*>(Atlas::AddTexture(std::make_unique<RenderTexture>("rt/layer", 540, 960)));
    GameObject* layerCam = GameObject::Create("LayerCamera");
    auto* lc = layerCam->AddComponent<Camera>();
    lc->backgroundColor = kGrey;
    lc->cullingMask = 1 << 8;
    lc->targetTexture.name = "rt/layer";
    Camera::main()->cullingMask = 1;
    SolidSprite("tint", 200, 200, {200, 40, 120, 128});
    GameObject* tint = GameObject::Create("Tint");
    tint->SetLayer(8);
    tint->AddComponent<SpriteRenderer>()->sprite.Set("tint");
    Sprite shown;
    shown.name = "layer";
    shown.texture = rt;
    shown.w = 540;
    shown.h = 960;
    Atlas::AddSprite(shown);
    GameObject* layer = GameObject::Create("Shown");
    layer->transform().SetLocalScale({2, 2, 1});  // a texel to a pixel
    layer->AddComponent<SpriteRenderer>()->sprite.Set("layer");
    ExpectTintMixedOverGrey(Capture());
}

}  // namespace
