// Geometry that once made SDL's software rasteriser read outside its texture:
// big-atlas sprites scaled up (the screen transition's covering circle),
// shapes far off screen or huge, degenerate or not finite, and wild uvs.
#include <cmath>
#include <limits>

#include "engine/render/DrawList.h"
#include "engine/render/RenderTestFixture.h"
#include "engine/render/ScreenLayer.h"

using namespace eng;
using testing_support::kBlack;

namespace {

constexpr Rgba kOrange{255, 201, 168, 255};
constexpr Rgba kMagenta{255, 0, 255, 255};
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Draws one quad in target pixels over everything else.
class QuadLayer : public ScreenLayer {
public:
    const Texture* texture = nullptr;
    Vec2 corners[4]{};
    Vec2 uvs[4]{};
    int screenOrder() const override { return 0; }
    void SubmitLayer(DrawList& list) override {
        list.SetView(Affine2{});
        list.AddQuad(texture, corners, uvs, {1, 1, 1, 1});
    }
};

struct Case {
    const char* name;
    Vec2 corners[4];
    Vec2 uvs[4];  // in texels of the 128 x 128 orange square inside the atlas
    int minOrange, maxOrange;
};

class ExtremeGeometryTest : public testing_support::RenderTest {
protected:
    // A 2048 atlas, magenta but for a 128 px orange square far from its origin,
    // where the covering circle sits in the game's atlas.
    static constexpr int kAtlas = 2048, kX = 290, kY = 1898, kSize = 128;

    void SetUp() override {
        RenderTest::SetUp();
        PixelBuffer pixels(kAtlas, kAtlas);
        pixels.Fill(kMagenta);
        for (int y = kY; y < kY + kSize; ++y)
            for (int x = kX; x < kX + kSize; ++x) pixels.Set(x, y, kOrange);
        atlas_ = Atlas::AddTexture(std::make_unique<Texture>("tex/atlas", std::move(pixels)));
        layer_.texture = atlas_;
        Renderer::AddScreenLayer(&layer_);
    }
    void TearDown() override {
        Renderer::RemoveScreenLayer(&layer_);
        RenderTest::TearDown();
    }

    // Texel coordinates inside the orange square to uvs of the atlas.
    static Vec2 Uv(Vec2 texel) { return {(kX + texel.x) / kAtlas, (kY + texel.y) / kAtlas}; }

    PixelBuffer Draw(const Vec2 (&corners)[4], const Vec2 (&uvs)[4]) {
        for (int i = 0; i < 4; ++i) layer_.corners[i] = corners[i], layer_.uvs[i] = uvs[i];
        return Capture();
    }

    // Every pixel is the background, the white tint (SDL draws a quad whose
    // uvs span less than a texel in its plain vertex colour) or a mix of the
    // atlas' two colours (filtering blends them at the square's edge): nothing
    // came from outside the texture.
    static void ExpectOnlyTextureColours(const PixelBuffer& f) {
        int stray = 0;
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x) {
                Rgba p = f.At(x, y);
                if (p == kBlack || p == testing_support::kWhite) continue;
                // From orange (255, 201, 168) to magenta (255, 0, 255).
                float t = (201 - p.g) / 201.0f;
                bool mix = p.r >= 253 && t >= -0.02f && t <= 1.02f && std::abs(168 + 87 * t - p.b) <= 4;
                stray += mix ? 0 : 1;
            }
        EXPECT_EQ(stray, 0);
    }

    Texture* atlas_ = nullptr;
    QuadLayer layer_;
};

// The cover circle grows from nothing to 18 times its 128 px: every size on
// the way, centred on the screen.
TEST_F(ExtremeGeometryTest, ScaledAtlasSquareFillsItsPlaceAtEverySize) {
    for (float half = 4; half < 128 * 9; half *= 1.15f) {
        SCOPED_TRACE(half);
        Vec2 c{270, 480};
        Vec2 corners[4] = {{c.x - half, c.y + half}, {c.x + half, c.y + half}, {c.x + half, c.y - half}, {c.x - half, c.y - half}};
        Vec2 uvs[4] = {Uv({0, kSize}), Uv({kSize, kSize}), Uv({kSize, 0}), Uv({0, 0})};
        PixelBuffer f = Draw(corners, uvs);
        ExpectOnlyTextureColours(f);
        EXPECT_EQ(CountColor(f, kMagenta), 0);
        float w = std::min(2 * half, 540.0f), h = std::min(2 * half, 960.0f);
        EXPECT_NEAR(CountColor(f, kOrange), w * h, 4 * (w + h));
    }
}

TEST_F(ExtremeGeometryTest, ExtremeQuadsDrawOnlyWhatLiesOnScreenAndInTheTexture) {
    // Uvs for corners mapped at `density` texels a pixel, the square's centre
    // on the screen's centre; a density of 0 gives the square's own uvs.
    auto mapped = [](const Vec2 (&corners)[4], float density, const char* name, int lo, int hi) {
        Case k{name, {}, {}, lo, hi};
        const Vec2 own[4] = {Uv({0, kSize}), Uv({kSize, kSize}), Uv({kSize, 0}), Uv({0, 0})};
        for (int i = 0; i < 4; ++i) {
            k.corners[i] = corners[i];
            Vec2 d{(corners[i].x - 270) * density, (corners[i].y - 480) * density};
            k.uvs[i] = density == 0 ? own[i] : Uv({kSize / 2 + d.x, kSize / 2 + d.y});
        }
        return k;
    };
    const float big = 1e7f, limit = 1e30f;
    const int square = 256 * 256, edge = 4 * 512;
    const Case cases[] = {
        mapped({{-big, big}, {big, big}, {big, -big}, {-big, -big}}, 0.5f, "huge", square - edge, square + edge),
        mapped({{-limit, limit}, {limit, limit}, {limit, -limit}, {-limit, -limit}}, 0, "near the float limit", 0,
               540 * 960),
        mapped({{-big, 530}, {big, 530}, {big, 430}, {-big, 430}}, 0.5f, "a band twenty million wide", 256 * 100 - 800,
               256 * 100 + 800),
        mapped({{1e6f, 100}, {1e6f + 100, 100}, {1e6f + 100, 0}, {1e6f, 0}}, 0, "far off to the right", 0, 0),
        mapped({{-200, -100}, {-100, -100}, {-100, -200}, {-200, -200}}, 0, "off the top left", 0, 0),
        mapped({{100, 100}, {100, 100}, {100, 100}, {100, 100}}, 0, "a point", 0, 0),
        mapped({{0, 0}, {100, 100}, {200, 200}, {300, 300}}, 0, "a line", 0, 300),
        mapped({{0, 0}, {540, 960}, {540, 0}, {0, 960}}, 0, "twisted", 0, 540 * 960),
        mapped({{kNaN, 100}, {200, 100}, {200, 0}, {0, 0}}, 0, "a NaN corner", 0, 0),
        mapped({{0, 100}, {kInf, 100}, {200, 0}, {0, 0}}, 0, "an infinite corner", 0, 0),
        {"NaN uvs", {{0, 100}, {100, 100}, {100, 0}, {0, 0}}, {{kNaN, 0}, {1, 1}, {1, 0}, {0, 0}}, 0, 0},
        {"uvs in the millions", {{0, 500}, {500, 500}, {500, 0}, {0, 0}},
         {{-1e6f, 1e6f}, {1e6f, 1e6f}, {1e6f, -1e6f}, {-1e6f, -1e6f}}, 0, 100},
        {"uvs a square's width past each side", {{120, 420}, {420, 420}, {420, 120}, {120, 120}},
         {Uv({-kSize, 2 * kSize}), Uv({2 * kSize, 2 * kSize}), Uv({2 * kSize, -kSize}), Uv({-kSize, -kSize})},
         100 * 100 - 500, 100 * 100 + 500},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PixelBuffer f = Draw(k.corners, k.uvs);
        ExpectOnlyTextureColours(f);
        int orange = CountColor(f, kOrange, 0, 0, 1 << 20, 1 << 20, 2);
        EXPECT_GE(orange, k.minOrange);
        EXPECT_LE(orange, k.maxOrange);

        // What goes to SDL is finite, on the target and inside the texture.
        DrawList list;
        list.PushClip({0, 0, 540, 960});
        list.AddQuad(atlas_, k.corners, k.uvs, {1, 1, 1, 1});
        for (const SDL_Vertex& v : list.vertices()) {
            EXPECT_TRUE(v.position.x >= 0 && v.position.x <= 540 && v.position.y >= 0 && v.position.y <= 960)
                << v.position.x << ", " << v.position.y;
            EXPECT_TRUE(v.tex_coord.x >= 0 && v.tex_coord.x <= 1 && v.tex_coord.y >= 0 && v.tex_coord.y <= 1)
                << v.tex_coord.x << ", " << v.tex_coord.y;
        }
    }
}

}  // namespace
