/*
 * Builds small scenes, draws them and checks the resulting pixels, the frame statistics and the
 * log. A test makes a camera, registers solid-colour sprites, places objects that use them, then
 * captures a frame and probes points worked out from the camera scale. World y points up and pixel
 * y down, so with a camera at the origin the point (x, y) lands on pixel (270 + 50x, 480 - 50y).
 * Renderer, World and Atlas are reached through static calls, so scenes built one after another in
 * a test share state until World::Reset.
 */
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/RenderTestFixture.h"
#include "engine/render/ScreenLayer.h"

using namespace eng;
using testing_support::kBlack;
using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kRed;

namespace {

class RendererTest : public testing_support::RenderTest {
protected:
    // 540 x 960 shows 19.2 units of height: 50 pixels a unit, (0, 0) at (270, 480).
    static SpriteRenderer* MakeSprite(const std::string& sprite, Vec3 at, int order = 0) {
        GameObject* o = GameObject::Create(sprite);
        o->transform().SetPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite.Set(sprite);
        r->sortingOrder = order;
        return r;
    }
};

TEST_F(RendererTest, SampleScreenHasItsColoursAtChosenPoints) {
    Camera* cam = MakeCamera();
    cam->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    // Sprites are 100 pixels to a unit, so this one is 2 units wide and covers 100 x 100 pixels on
    // screen.
    SolidSprite("red", 200, 200, kRed);
    SolidSprite("green", 100, 100, kGreen);
    SolidSprite("white", 100, 100, testing_support::kWhite);
    MakeSprite("red", {0, 0, 0});
    MakeSprite("green", {3, 6, 0})->transform().SetLocalEulerAngles({0, 0, 45});
    SpriteRenderer* tinted = MakeSprite("white", {-3, -6, 0});
    tinted->transform().SetLocalScale({-1, 1, 1});  // flipped: still drawn
    // The tint multiplies the sprite's colour, so white comes out as the pure blue expected at
    // (120, 780).
    tinted->color = {0, 0, 1, 1};

    std::string path = testing::TempDir() + "/render_sample.png";
    // A file left by an earlier run would satisfy the existence check below without anything being
    // written.
    std::filesystem::remove(path);
    Renderer::RequestScreenshot(path);
    Frames(1);
    ASSERT_TRUE(std::filesystem::exists(path));
    PixelBuffer shot;
    ASSERT_TRUE(PixelBuffer::LoadPng(path, shot));
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);

    EXPECT_EQ(shot.At(270, 480), kRed);
    // World (3, 6) is pixel (270 + 150, 480 - 300). Turned, the square reaches 25 * 1.414 = 35 px
    // sideways, which takes in the next probe at 32.
    EXPECT_EQ(shot.At(420, 180), kGreen);
    // A 45 degree turn reaches past the unturned square's edge (25 px) along the diagonal.
    EXPECT_EQ(shot.At(420 + 32, 180), kGreen);
    EXPECT_EQ(shot.At(120, 780), kBlue);
    EXPECT_EQ(shot.At(10, 10), (Rgba{51, 102, 153, 255}));
    EXPECT_GT(CountColor(shot, kRed), 90 * 90);
}

// Frames with no screenshot pending skip the drawing, so the counter stays at zero. The next frame
// after a request serves it and clears it.
TEST_F(RendererTest, HeadlessDrawsOnlyWhenAScreenshotIsDue) {
    Renderer::SetWindowSize(54, 96);
    MakeCamera();
    SolidSprite("red", 100, 100, kRed);
    MakeSprite("red", {});
    Frames(3);
    EXPECT_EQ(Renderer::stats().worldDrawn, 0);
    Renderer::RequestScreenshot(testing::TempDir() + "/due.png");
    Frames(1);
    EXPECT_EQ(Renderer::stats().worldDrawn, 1);
    EXPECT_FALSE(Renderer::screenshotPending());
}

struct OrderCase {
    const char* what;
    int redOrder, greenOrder;
    float redY, greenY;
    // Creation order decides only when sorting order and y are both equal, so the cases must
    // control it.
    bool redFirst;
    Rgba expected;
};

class DrawOrderTest : public RendererTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrderTest, FrontMostWins) {
    const OrderCase& c = GetParam();
    MakeCamera();
    // 400 px is 4 units, or 200 px on screen, so a shift of half a unit (25 px) leaves both
    // squares over the probed centre.
    SolidSprite("red", 400, 400, kRed);
    SolidSprite("green", 400, 400, kGreen);
    if (c.redFirst) {
        MakeSprite("red", {0, c.redY, 0}, c.redOrder);
        MakeSprite("green", {0, c.greenY, 0}, c.greenOrder);
    } else {
        MakeSprite("green", {0, c.greenY, 0}, c.greenOrder);
        MakeSprite("red", {0, c.redY, 0}, c.redOrder);
    }
    EXPECT_EQ(Capture().At(270, 480), c.expected) << c.what;
}

// The cases fix the precedence: sorting order, then lower y, then later creation. In the last one
// red has the lower y, -0.5 against 0.5, yet green wins with order 1 against 0.
INSTANTIATE_TEST_SUITE_P(Cases, DrawOrderTest,
                         testing::Values(OrderCase{"higher sorting order in front", 1, 0, 0, 0, true, kRed},
                                         OrderCase{"lower y in front", 0, 0, -0.5f, 0.5f, true, kRed},
                                         OrderCase{"lower y in front, made first", 0, 0, 0.5f, -0.5f, true, kGreen},
                                         OrderCase{"later creation in front", 0, 0, 0, 0, false, kRed},
                                         OrderCase{"sorting order beats y", 0, 1, -0.5f, 0.5f, true, kGreen}));

TEST_F(RendererTest, WideWindowLetterboxesTheWorld) {
    Camera* cam = MakeCamera();
    cam->backgroundColor = {0, 0, 1, 1};
    Renderer::SetWindowSize(320, 180);
    Viewport v = Screen::viewport();
    // The height limits the fit: 180 * 540 / 960 = 101.25 is cut to 101, and the left bar, (320 -
    // 101) / 2 = 109.5, to 109. The world fills columns 109 to 209.
    EXPECT_EQ(v.w, 101);
    EXPECT_EQ(v.h, 180);
    EXPECT_EQ(v.x, 109);
    SolidSprite("huge", 10, 10, kRed);
    MakeSprite("huge", {})->transform().SetLocalScale({500, 500, 1});
    PixelBuffer f = Capture();
    EXPECT_EQ(f.At(20, 90), kBlack);
    EXPECT_EQ(f.At(108, 90), kBlack);
    EXPECT_EQ(f.At(109, 90), kRed);
    EXPECT_EQ(f.At(109 + 100, 90), kRed);
    EXPECT_EQ(f.At(109 + 101, 90), kBlack);
}

TEST_F(RendererTest, MissingSpriteIsNamedOnceAndDrawsNothing) {
    MakeCamera();
    MakeSprite("pets/nope", {});
    for (int i = 0; i < 3; ++i) Capture();
    EXPECT_EQ(log.Count("missing sprite 'pets/nope'"), 1);
    EXPECT_EQ(Renderer::stats().drawCalls, 0);
}

TEST_F(RendererTest, OneDrawCallPerRunOfOnePage) {
    MakeCamera();
    SolidSprite("a", 10, 10, kRed);
    SolidSprite("b", 10, 10, kGreen);
    for (int i = 0; i < 4; ++i) MakeSprite("a", {static_cast<float>(i), 0, 0}, 0);
    for (int i = 0; i < 4; ++i) MakeSprite("b", {static_cast<float>(i), 1, 0}, 1);
    Capture();
    EXPECT_EQ(Renderer::stats().drawCalls, 2);

    World::Reset();
    MakeCamera();
    // Rising orders force a, b, a, b, a, b, so no two neighbours share a page and each sprite
    // needs its own call. The sprites are not registered again, because World::Reset leaves the
    // atlas alone.
    for (int i = 0; i < 6; ++i) MakeSprite(i % 2 ? "b" : "a", {0, 0, 0}, i);
    Capture();
    EXPECT_EQ(Renderer::stats().drawCalls, 6);
}

TEST_F(RendererTest, SpritesOutsideTheViewAreCulled) {
    // 540 px at 50 px a unit is 10.8 units, so this view runs from x 4.6 to 15.4. The first sprite
    // ends at x 0.5 and is culled.
    MakeCamera({10, 0, 0});
    SolidSprite("a", 100, 100, kRed);
    MakeSprite("a", {0, 0, 0});    // 10 units left of a view 5.4 units wide each side
    MakeSprite("a", {14.9f, 0, 0});  // its right half is outside, its left half shows
    Capture();
    EXPECT_EQ(Renderer::stats().worldCulled, 1);
    EXPECT_EQ(Renderer::stats().worldDrawn, 1);
}

TEST_F(RendererTest, CameraDrawsIntoARenderTextureShownBySprite) {
    MakeCamera();
    auto* rt = static_cast<RenderTexture*>(Atlas::AddTexture(std::make_unique<RenderTexture>("rt/photo", 64, 64)));
    GameObject* photoCam = GameObject::Create("PhotoCamera");
    // Far enough away that neither camera sees what is placed in front of the other.
    photoCam->transform().SetPosition({1000, 0, 0});
    auto* pc = photoCam->AddComponent<Camera>();
    // This is half the view's height: 2 units over 64 px make 32 px a unit, so the green square
    // fills the middle 32 px.
    pc->orthographicSize = 1;
    pc->backgroundColor = {0, 0, 1, 1};
    pc->targetTexture.name = "rt/photo";
    EXPECT_EQ(Camera::main(), Camera::all().front());
    SolidSprite("green", 100, 100, kGreen);
    MakeSprite("green", {1000, 0, 0});  // one unit square: the middle half of the texture

    Sprite shown;
    shown.name = "photo";
    shown.texture = rt;
    shown.w = shown.h = 64;
    Atlas::AddSprite(shown);
    MakeSprite("photo", {})->transform().SetLocalScale({10, 10, 1});  // 6.4 units = 320 px

    PixelBuffer f = Capture();
    // The texture is shown five times larger (320 / 64), so green reaches 80 px from the centre
    // and blue 160 px. The probes at 140 and 170 fall on either side of that outer edge.
    EXPECT_EQ(f.At(270, 480), kGreen);
    EXPECT_EQ(f.At(270 + 140, 480), kBlue);
    EXPECT_EQ(f.At(270 + 170, 480), kBlack);  // outside the shown texture: the main camera's background
}

class Triangle : public WorldDrawable {
public:
    void Submit(DrawList& list) override {
        const Vec2 p[3] = {{-2, -2}, {2, -2}, {0, 2}};
        const int idx[3] = {0, 1, 2};
        list.AddMesh(nullptr, p, {}, idx, {1, 0, 0, 1});
    }
};

TEST_F(RendererTest, CustomDrawablesPlugIntoTheWorld) {
    MakeCamera();
    GameObject::Create("tri")->AddComponent<Triangle>();
    PixelBuffer f = Capture();
    EXPECT_EQ(f.At(270, 480), kRed);
    // This pixel is world (-1.8, 1.8). At that height the triangle reaches only (2 - 1.8) / 2 =
    // 0.1 units to each side, so a filled bounding box would fail here.
    EXPECT_EQ(f.At(270 - 90, 480 - 90), kBlack);  // outside the slanted edge
}

TEST_F(RendererTest, WorldTextIsRasterisedOnceWhileUnchanged) {
    MakeCamera();
    GameObject* o = GameObject::Create("label");
    auto* t = o->AddComponent<TextMesh>();
    t->text = "Hello";
    t->fontSize = 100;  // one unit: 50 px on screen
    t->color = {1, 0, 0, 1};
    PixelBuffer f = Capture();
    Capture();
    EXPECT_EQ(t->raster().rasterisations(), 1);
    EXPECT_NEAR(t->raster().height(), 50 * 1.3, 20);
    EXPECT_GT(CountColor(f, kRed, 170, 430, 370, 530, 40), 200);
    EXPECT_EQ(CountColor(f, kRed, 0, 0, 540, 400, 40), 0);
    t->color = {0, 1, 0, 1};
    Capture();
    EXPECT_EQ(t->raster().rasterisations(), 1);  // colour is a tint
    t->text = "Bye";
    Capture();
    EXPECT_EQ(t->raster().rasterisations(), 2);
}

TEST_F(RendererTest, MissingFontIsNamedAndDrawsNothing) {
    MakeCamera();
    auto* t = GameObject::Create("label")->AddComponent<TextMesh>();
    t->text = "Hello";
    t->font = "NoSuchFont";
    Capture();
    Capture();
    EXPECT_EQ(log.Count("missing font 'NoSuchFont'"), 1);
    EXPECT_EQ(Renderer::stats().drawCalls, 0);
}

}  // namespace

// A screen with a flat backdrop over the whole viewport.
class BackdropLayer : public ScreenLayer {
public:
    Color color{1, 1, 1, 1};
    float inset = 0;
    int screenOrder() const override { return 0; }
    void SubmitLayer(DrawList& list) override {
        // With an identity view the corners below are screen pixels, not world units.
        list.SetView(Affine2{});
        const SDL_Rect& c = list.clip();
        const float x0 = float(c.x) + inset, y0 = float(c.y) + inset, x1 = float(c.x + c.w) - inset, y1 = float(c.y + c.h) - inset;
        const Vec2 corners[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
        const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        const Vec2 square[4] = {{100, 200}, {200, 200}, {200, 100}, {100, 100}};
        list.AddQuad(nullptr, square, uvs, {1, 0, 0, 1});  // under the backdrop: gone when it covers
        list.AddQuad(nullptr, corners, uvs, color);
    }
};

TEST_F(RendererTest, AnOpaqueScreenOverTheViewportHidesTheWorldUnderIt) {
    struct Case {
        const char* name;
        float alpha, inset;
        bool hides;
        // Calls of world and layer together: the see-through case needs one for the green sprite
        // and one shared by the layer's two untextured quads.
        int drawCalls;
    };
    // Short of the edges, the world is built, but its sprite under the backdrop is skipped.
    for (const Case k : {Case{"opaque, edge to edge", 1, 0, true, 1}, Case{"see-through", 0.9f, 0, false, 2},
                         Case{"short of the edges", 1, 20, false, 1}}) {
        SCOPED_TRACE(k.name);
        World::Reset();
        MakeCamera();
        SolidSprite("a", 10, 10, kGreen);
        MakeSprite("a", {0, 0, 0});
        BackdropLayer backdrop;
        backdrop.color = {0, 0, 1, k.alpha};
        backdrop.inset = k.inset;
        Renderer::AddScreenLayer(&backdrop);
        PixelBuffer f = Capture();
        // The layer was registered by address and lives on this iteration's stack, so it must be
        // taken out before the scope ends. The statistics read below still describe the captured
        // frame.
        Renderer::RemoveScreenLayer(&backdrop);
        EXPECT_EQ(Renderer::stats().worldDrawn, k.hides ? 0 : 1);
        EXPECT_EQ(Renderer::stats().drawCalls, k.drawCalls);
        if (k.hides) {
            EXPECT_EQ(CountColor(f, kBlue), 540 * 960);
        }
    }
}
