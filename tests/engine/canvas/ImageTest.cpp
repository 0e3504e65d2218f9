#include <cmath>

#include "engine/canvas/RawImage.h"
#include "engine/canvas/Text.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/canvas/CanvasTestFixture.h"

using namespace eng;
using testing_support::kBlack;
using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kRed;
using testing_support::kWhite;

namespace {

class ImageTest : public testing_support::CanvasTest {
protected:
    // A white disc of radius r on transparent, as its own sprite.
    static void DiscSprite(const char* name, int r) {
        PixelBuffer p(2 * r, 2 * r);
        for (int y = 0; y < 2 * r; ++y)
            for (int x = 0; x < 2 * r; ++x) {
                float dx = x + 0.5f - r, dy = y + 0.5f - r;
                p.Set(x, y, dx * dx + dy * dy <= float(r * r) ? kWhite : Rgba{255, 255, 255, 0});
            }
        Texture* t = Atlas::AddTexture(std::make_unique<Texture>(name, std::move(p)));
        Sprite s;
        s.name = name;
        s.texture = t;
        s.w = s.h = static_cast<float>(2 * r);
        Atlas::AddSprite(s);
    }
};

struct RadialCase {
    int origin;
    bool clockwise;
    float amount;
    std::array<bool, 4> filled;  // quadrants: top-right, top-left, bottom-left, bottom-right
};

class RadialFillTest : public ImageTest, public testing::WithParamInterface<RadialCase> {};

TEST_P(RadialFillTest, CoversTheExpectedQuarters) {
    const RadialCase& c = GetParam();
    DiscSprite("disc", 200);
    Image* img = Box("Disc", {540, 960}, {400, 400});  // 200 px across on a 540 x 960 window
    img->sprite.Set("disc");
    img->color = {1, 0, 0, 1};
    img->type = Image::Type::Filled;
    img->fillMethod = FillMethod::Radial360;
    img->fillOrigin = c.origin;
    img->fillClockwise = c.clockwise;
    img->fillAmount = c.amount;
    PixelBuffer f = Capture();
    const float quarter = 3.14159265f * 100 * 100 / 4;
    const int boxes[4][4] = {{270, 380, 370, 480}, {170, 380, 270, 480}, {170, 480, 270, 580}, {270, 480, 370, 580}};
    for (int q = 0; q < 4; ++q) {
        int n = CountColor(f, kRed, boxes[q][0], boxes[q][1], boxes[q][2], boxes[q][3], 60);
        if (c.filled[q])
            EXPECT_NEAR(n, quarter, quarter * 0.03f) << "quadrant " << q;
        else
            EXPECT_LT(n, quarter * 0.01f) << "quadrant " << q;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RadialFillTest,
                         testing::Values(RadialCase{2, true, 0.25f, {true, false, false, false}},   // from the top, clockwise
                                         RadialCase{3, false, 0.25f, {false, false, true, false}},  // from the left, anticlockwise
                                         RadialCase{0, true, 0.5f, {false, true, true, false}},     // from the bottom, clockwise
                                         RadialCase{1, false, 0.75f, {true, true, true, false}},    // from the right, anticlockwise
                                         RadialCase{2, true, 0.0f, {false, false, false, false}}));

TEST_F(ImageTest, HorizontalAndVerticalFillsCutFromTheirOrigin) {
    Image* h = Box("H", {540, 480}, {400, 200});
    h->type = Image::Type::Filled;
    h->fillMethod = FillMethod::Horizontal;
    h->fillOrigin = 1;  // from the right
    h->fillAmount = 0.5f;
    h->color = {1, 0, 0, 1};
    Image* v = Box("V", {540, 1440}, {200, 400});
    v->type = Image::Type::Filled;
    v->fillMethod = FillMethod::Vertical;
    v->fillOrigin = 0;  // from the bottom
    v->fillAmount = 0.25f;
    v->color = {0, 1, 0, 1};
    PixelBuffer f = Capture();
    EXPECT_EQ(f.At(270 + 40, 240), kRed);
    EXPECT_EQ(f.At(270 - 40, 240), kBlack);
    EXPECT_EQ(f.At(270, 720 + 90), kGreen);
    EXPECT_EQ(f.At(270, 720 + 10), kBlack);
}

// A backdrop the size of the screen, from a page it shares with other
// sprites: every pixel shows its own half of the sprite, none its
// neighbours and none the clear colour.
TEST_F(ImageTest, AScreenSizedImageCoversTheScreenWithItsOwnPixelsOnly) {
    PixelBuffer page(2042, 2048);
    page.Fill(kBlue);
    for (int y = 2; y < 2 + 1920; ++y)
        for (int x = 2; x < 2 + 1080; ++x) page.Set(x, y, x < 2 + 540 ? kRed : kGreen);
    Texture* t = Atlas::AddTexture(std::make_unique<Texture>("tex/page", std::move(page)));
    Sprite s;
    s.name = "backdrop";
    s.texture = t;
    s.x = 2;
    s.y = 2;
    s.w = 1080;
    s.h = 1920;
    Atlas::AddSprite(s);
    RectTransform* rt = Node("Backdrop", root(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    rt->gameObject().AddComponent<Image>()->sprite.Set("backdrop");
    PixelBuffer f = Capture();
    EXPECT_EQ(CountColor(f, kBlue), 0);
    EXPECT_EQ(CountColor(f, kBlack), 0);
    EXPECT_EQ(CountColor(f, kRed, 0, 0, 268, 960) + CountColor(f, kGreen, 272, 0, 540, 960), 268 * 960 * 2);
}

TEST_F(ImageTest, AnImageScaledToNothingTakesNoTouch) {
    Image* img = Box("Hidden", {540, 960}, {200, 200});
    img->transform().SetLocalScale({0, 0, 0});
    EXPECT_FALSE(img->HitTest(img->transform().position().xy()));
    EXPECT_TRUE(EventSystem::RaycastAll(Pixel({100, 100})).empty());
    img->transform().SetLocalScale({1, 1, 1});
    EXPECT_TRUE(img->HitTest(img->transform().position().xy()));
}

TEST_F(ImageTest, NineSliceKeepsCornersAtTheirSize) {
    // 30 x 30 art: blue 10 px borders around a red middle.
    PixelBuffer p(30, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) p.Set(x, y, (x >= 10 && x < 20 && y >= 10 && y < 20) ? kRed : kBlue);
    Texture* t = Atlas::AddTexture(std::make_unique<Texture>("panel", std::move(p)));
    Sprite s;
    s.name = "ui/panel";
    s.texture = t;
    s.w = s.h = 30;
    s.border[0] = s.border[1] = s.border[2] = s.border[3] = 10;
    Atlas::AddSprite(s);
    Image* img = Box("Panel", {540, 960}, {600, 400});  // 300 x 200 px on screen
    img->sprite.Set("ui/panel");
    img->type = Image::Type::Sliced;
    PixelBuffer f = Capture();
    // Borders are 10 canvas units = 5 px; the middle stretches.
    EXPECT_EQ(f.At(120 + 2, 380 + 100), kBlue);
    EXPECT_EQ(f.At(120 + 8, 380 + 100), kRed);
    EXPECT_EQ(f.At(270, 380 + 2), kBlue);
    EXPECT_EQ(f.At(270, 380 + 8), kRed);
    EXPECT_EQ(f.At(420 - 8, 580 - 8), kRed);

    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform().size(), (Vec2{30, 30}));
}

// A card the size of most of the screen: its stretched middle is one flat
// colour to the last pixel, with no seam along the middle's diagonal.
TEST_F(ImageTest, ABigNineSliceMiddleHasNoSeam) {
    // On a page as big as the atlas's, as the game's cards are.
    PixelBuffer p(2048, 2048);
    p.Fill(kGreen);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) p.Set(858 + x, 668 + y, (x >= 48 && x < 152 && y >= 48 && y < 152) ? kRed : kBlue);
    Texture* t = Atlas::AddTexture(std::make_unique<Texture>("card", std::move(p)));
    Sprite s;
    s.name = "ui/card";
    s.texture = t;
    s.x = 858;
    s.y = 668;
    s.w = s.h = 200;
    s.border[0] = s.border[1] = s.border[2] = s.border[3] = 48;
    Atlas::AddSprite(s);
    Image* img = Box("Card", {541, 961}, {960, 1680});  // 480 x 840 px, off the pixel grid by half a pixel
    img->sprite.Set("ui/card");
    img->type = Image::Type::Sliced;
    PixelBuffer f = Capture();
    // The card spans 30.5..510.5 x 60.5..900.5 px; its borders are 24 px.
    const int x0 = 55, y0 = 85, x1 = 486, y1 = 876;
    EXPECT_EQ(CountColor(f, kRed, x0, y0, x1, y1), (x1 - x0) * (y1 - y0));
}

TEST_F(ImageTest, RawImageShowsTheTextureThroughItsUvRect) {
    // Left half red, right half green; wide enough for the software rasteriser's
    // texel rounding to stay well inside each half.
    PixelBuffer p(64, 1);
    for (int x = 0; x < 64; ++x) p.Set(x, 0, x < 32 ? kRed : kGreen);
    Texture* t = Atlas::AddTexture(std::make_unique<Texture>("bg", std::move(p)));
    auto* raw = Box("Bg", {540, 960}, {800, 400})->gameObject().AddComponent<RawImage>();
    raw->gameObject().GetComponent<Image>()->SetEnabled(false);
    raw->SetTexture(t);
    PixelBuffer f = Capture();
    EXPECT_EQ(f.At(270 - 150, 480), kRed);
    EXPECT_EQ(f.At(270 + 150, 480), kGreen);
    // Scrolled by half: green, then the texture repeats and red comes in on the right.
    raw->uvRect.x = 0.5f;
    f = Capture();
    EXPECT_EQ(f.At(270 - 150, 480), kGreen);
    EXPECT_EQ(f.At(270 + 150, 480), kRed);
}

TEST_F(ImageTest, MissingSpriteOrTextureDrawsNothingAndIsNamed) {
    Box("Img", {540, 960}, {400, 400})->sprite.Set("ui/gone");
    auto* raw = Box("Raw", {540, 960}, {400, 400})->gameObject().AddComponent<RawImage>();
    raw->gameObject().GetComponent<Image>()->SetEnabled(false);
    raw->texture.name = "rt/gone";
    PixelBuffer f = Capture();
    EXPECT_TRUE(log.Contains("missing sprite 'ui/gone'"));
    EXPECT_TRUE(log.Contains("missing texture 'rt/gone'"));
    EXPECT_EQ(CountColor(f, kBlack), 540 * 960);
}

TEST_F(ImageTest, TextIsAlignedInItsRectAndRasterisedAtScreenSize) {
    RectTransform* rt = Node("Label", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 200});
    auto* text = rt->gameObject().AddComponent<Text>();
    text->text = "Paw";
    text->fontSize = 100;  // 50 px on this window
    text->color = {1, 0, 0, 1};
    text->alignment = TextAnchor::MiddleRight;
    EXPECT_FALSE(text->raycastTarget);
    PixelBuffer f = Capture();
    EXPECT_NEAR(text->raster().height(), 50 * 1.3, 20);
    // Right-aligned: ink in the right part of the 400 px wide rect, none in the left.
    EXPECT_GT(CountColor(f, kRed, 370, 430, 470, 530, 60), 100);
    EXPECT_EQ(CountColor(f, kRed, 70, 380, 300, 580, 60), 0);

    Renderer::SetWindowSize(1080, 1920);  // twice the pixels: rasterised again, twice as tall
    Capture();
    EXPECT_EQ(text->raster().rasterisations(), 2);
    EXPECT_NEAR(text->raster().height(), 100 * 1.3, 40);
}

TEST_F(ImageTest, WrappedTextBreaksAtTheRectWidth) {
    RectTransform* rt = Node("Label", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {160, 600});
    auto* text = rt->gameObject().AddComponent<Text>();
    text->text = "one two three four five";
    Capture();
    int wrapped = text->raster().height();
    EXPECT_LE(text->raster().width(), 80);
    text->wrap = false;
    Capture();
    EXPECT_GE(wrapped, 3 * text->raster().height());
}

TEST_F(ImageTest, SampleScreenOfWorldAndUi) {
    camera->backgroundColor = {0, 0, 1, 1};
    SolidSprite("floor", 100, 100, kGreen);
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetLocalScale({20, 4, 1});
    floor->transform().SetPosition({0, -8, 0});
    floor->AddComponent<SpriteRenderer>()->sprite.Set("floor");
    // A white panel whose z puts it behind the floor still draws over the world.
    Image* panel = Box("Panel", {540, 1800}, {1080, 240});
    panel->transform().SetLocalPosition(panel->transform().localPosition() + Vec3{0, 0, 50});
    PixelBuffer f = Capture();
    EXPECT_EQ(f.At(270, 100), kBlue);       // sky
    EXPECT_EQ(f.At(270, 800), kGreen);      // floor, above the panel
    EXPECT_EQ(f.At(270, 900), kWhite);      // panel over the floor
}

}  // namespace
