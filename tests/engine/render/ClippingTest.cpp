#include "engine/render/SpriteRenderer.h"
#include "engine/render/RenderTestFixture.h"

using namespace eng;
using testing_support::kGreen;
using testing_support::kRed;

namespace {

class ClippingTest : public testing_support::RenderTest {
protected:
    // 64 x 64: left half red, right half green.
    void MakeSplitSprite() {
        PixelBuffer pixels(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) pixels.Set(x, y, x < 32 ? kRed : kGreen);
        Texture* t = Atlas::AddTexture(std::make_unique<Texture>("tex/split", std::move(pixels)));
        Sprite s;
        s.name = "t/split";
        s.texture = t;
        s.w = s.h = 64;
        Atlas::AddSprite(s);
    }
    SpriteRenderer* Place(Vec3 at, float scale) {
        GameObject* o = GameObject::Create("s");
        o->transform().SetPosition(at);
        o->transform().SetLocalScale({scale, scale, 1});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite.Set("t/split");
        return r;
    }
};

}  // namespace

TEST_F(ClippingTest, SpriteFarLargerThanTheScreenCoversItWithTheRightHalves) {
    MakeSplitSprite();
    MakeCamera();
    // 0.64 units at scale 40: 25.6 units wide (the screen shows 10.8), centred;
    // the split is at x = 0, softened over one texel (20 px) by filtering.
    Place({0, 0, 0}, 40);
    PixelBuffer f = Capture();
    EXPECT_EQ(CountColor(f, kRed, 0, 0, 250, 960), 250 * 960);
    EXPECT_EQ(CountColor(f, kGreen, 290, 0, 540, 960), 250 * 960);
}

TEST_F(ClippingTest, SpriteHalfOffScreenKeepsItsTextureMapping) {
    MakeSplitSprite();
    MakeCamera();
    // 64 px art at scale 10 is 6.4 units = 320 px; centred on the left edge,
    // only its green half is on screen, 160 px wide.
    Place({-5.4f, 0, 0}, 10);
    PixelBuffer f = Capture();
    EXPECT_EQ(CountColor(f, kRed), 0);
    EXPECT_NEAR(CountColor(f, kGreen, 0, 320, 200, 640), 155 * 320, 5 * 320);
}
