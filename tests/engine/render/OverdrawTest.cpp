/*
 * Checks how much of the viewport drawing fills, and that calls which later opaque art covers are
 * counted and skipped. Three of the tests put quads into a DrawList by hand, pass it to
 * Overdraw::Cull and read the figures it returns and the marks it leaves on the batches. The last
 * one renders whole frames with a camera, a sprite and a screen layer, then reads the renderer's
 * stats and the pixels. Submission order matters throughout: a shape can only be hidden by one
 * drawn after it.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Overdraw.h"
#include "engine/render/RenderTestFixture.h"
#include "engine/render/ScreenLayer.h"
#include "engine/render/SpriteRenderer.h"

using namespace eng;

namespace {

// Fill is measured against this, so painting each pixel of the 540 x 960 target once gives 1.
constexpr float kViewportArea = 540.0f * 960.0f;

// What one shape is made of.
enum class Art { Flat, Opaque, SeeThrough };

struct Shape {
    Art art;
    float x0, y0, x1, y1;  // target pixels
    float alpha = 1;
    float degrees = 0;  // turned about its centre
    BlendMode blend = BlendMode::Alpha;
};

class OverdrawTest : public testing_support::RenderTest {
protected:
    // The base class empties the atlas and starts the renderer, so it has to run before the two
    // sprites are added.
    void SetUp() override {
        RenderTest::SetUp();
        opaque_ = SolidSprite("opaque", 8, 8, testing_support::kBlue)->texture;
        seeThrough_ = SolidSprite("soft", 8, 8, {0, 255, 0, 128})->texture;
    }

    void Draw(DrawList& list, const Shape& s) const {
        const float cx = (s.x0 + s.x1) / 2, cy = (s.y0 + s.y1) / 2, hw = (s.x1 - s.x0) / 2, hh = (s.y1 - s.y0) / 2;
        // The view moves the origin to the shape's centre and turns it there, which is why the
        // corners below are half sizes around zero.
        list.SetView(Affine2::TRS({cx, cy}, s.degrees, {1, 1}));
        const Vec2 corners[4] = {{-hw, hh}, {hw, hh}, {hw, -hh}, {-hw, -hh}};
        const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        list.SetBlend(s.blend);
        const Texture* texture = s.art == Art::Flat ? nullptr : s.art == Art::Opaque ? opaque_ : seeThrough_;
        // Only Art::Opaque is declared opaque to the list. A flat quad passes false and is still
        // expected to hide what lies under it when its alpha is 1 and it blends normally.
        list.AddQuad(texture, corners, uvs, {1, 1, 1, s.alpha}, s.art == Art::Opaque);
    }

    // The shapes drawn into a list clipped to the viewport, then culled.
    OverdrawFigures Cull(DrawList& list, const std::vector<Shape>& shapes) const {
        // The clip comes before the shapes because it is what cuts them: a quad from x -270 to 270
        // keeps 270 of its 540 columns and so fills 0.5.
        list.PushClip({0, 0, 540, 960});
        for (const Shape& s : shapes) Draw(list, s);
        DrawList* lists[] = {&list};
        // The null stands for no clear, so the figures come from the shapes alone.
        return Overdraw::Cull(lists, nullptr, kViewportArea);
    }

    const Texture* opaque_ = nullptr;
    const Texture* seeThrough_ = nullptr;
};

TEST_F(OverdrawTest, FillIsThePixelsEachShapeWritesAfterClipping) {
    struct Case {
        const char* name;
        std::vector<Shape> shapes;
        float fill;  // viewports
    };
    // About 0.019 viewports. The box around the square turned by 45 degrees has twice that area, a
    // gap well beyond the tolerance of 1e-3.
    const float turnedSquare = 100 * 100 / kViewportArea;
    const Case cases[] = {
        {"a backdrop edge to edge", {{Art::Flat, 0, 0, 540, 960}}, 1},
        {"half of it past the left edge is cut", {{Art::SeeThrough, -270, 0, 270, 960}}, 0.5f},
        {"a turned square counts its own area, not its box", {{Art::SeeThrough, 100, 100, 200, 200, 1, 45}}, turnedSquare},
        {"shapes on shapes add up", {{Art::Opaque, 0, 0, 540, 960}, {Art::SeeThrough, 0, 0, 540, 480}}, 1.5f},
        {"wholly off the target writes nothing", {{Art::SeeThrough, 600, 0, 700, 100}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        EXPECT_NEAR(Cull(list, c.shapes).fill, c.fill, 1e-3);
    }
}

// Each case changes one condition for hiding: order, full cover, opacity, blend mode or angle. In
// the turned panel's case the 300 px square reaches about 212 px from its centre (150, 150) along
// x plus y, while the small shape's nearest corner (30, 30) is 240 away, so it lies in the box but
// not under the panel.
TEST_F(OverdrawTest, ACallIsHiddenOnlyWhenALaterOpaqueUprightRectangleCoversItWhole) {
    struct Case {
        const char* name;
        std::vector<Shape> shapes;
        int hidden;
    };
    const Shape pet{Art::SeeThrough, 100, 100, 200, 200};
    const Shape panel{Art::Opaque, 50, 50, 300, 300};
    const Case cases[] = {
        {"under an opaque panel", {pet, panel}, 1},
        {"under a flat opaque panel", {pet, {Art::Flat, 50, 50, 300, 300}}, 1},
        {"the panel drawn first", {panel, pet}, 0},
        {"reaching past the panel's edge", {{Art::SeeThrough, 40, 100, 200, 200}, panel}, 0},
        {"under a see-through tint", {pet, {Art::Opaque, 50, 50, 300, 300, 0.5f}}, 0},
        {"under see-through art", {pet, {Art::SeeThrough, 50, 50, 300, 300}}, 0},
        {"under a multiplied panel", {pet, {Art::Opaque, 50, 50, 300, 300, 1, 0, BlendMode::Multiply}}, 0},
        {"under an added panel", {pet, {Art::Flat, 50, 50, 300, 300, 1, 0, BlendMode::Additive}}, 0},
        {"in the corner of a turned panel's box, outside the panel",
         {{Art::SeeThrough, 0, 0, 30, 30}, {Art::Opaque, 0, 0, 300, 300, 1, 45}}, 0},
        // Two halves of one backdrop in one batch make one rectangle.
        {"under two tiles side by side", {{Art::SeeThrough, 200, 100, 340, 200}, {Art::Opaque, 0, 0, 270, 960},
                                          {Art::Opaque, 270, 0, 540, 960}}, 1},
        {"two calls under one panel", {pet, {Art::Flat, 120, 120, 180, 180}, panel}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        EXPECT_EQ(Cull(list, c.shapes).hiddenCalls, c.hidden);
        const auto& batches = list.batches();
        // The returned count and the marks on the batches must agree. The two shapes in the last
        // case use different textures, so they stay separate calls.
        EXPECT_EQ(std::count_if(batches.begin(), batches.end(), [](const auto& b) { return b.hidden; }), c.hidden)
            << "what is hidden is marked to be skipped";
    }
}

// Passing the viewport rectangle adds a clear beneath the list. A panel 900 rows high leaves 60
// rows of it showing, so both fills count: 1 + 0.9375. At 960 rows the clear is hidden and only
// the panel's 1 remains.
TEST_F(OverdrawTest, AClearCountsAsACallAndItsFillUnlessPaintedOver) {
    const PixelRect viewport{0, 0, 540, 960};
    for (const bool covered : {false, true}) {
        SCOPED_TRACE(covered ? "painted over" : "shows");
        DrawList list;
        list.PushClip({0, 0, 540, 960});
        Draw(list, {Art::Opaque, 0, 0, 540, covered ? 960.0f : 900.0f});
        DrawList* lists[] = {&list};
        OverdrawFigures f = Overdraw::Cull(lists, &viewport, kViewportArea);
        EXPECT_EQ(f.hiddenCalls, covered ? 1 : 0);
        EXPECT_EQ(f.clearHidden, covered);
        EXPECT_NEAR(f.fill, covered ? 1.0f : 1 + 900.0f / 960.0f, 1e-3);
    }
}

// Opaque art in a box, drawn over the world.
class ArtPanel : public ScreenLayer {
public:
    const Texture* art = nullptr;
    PixelRect box{};
    int screenOrder() const override { return 0; }
    void SubmitLayer(DrawList& list) override {
        list.SetView(Affine2{});
        const Vec2 corners[4] = {{box.x0, box.y1}, {box.x1, box.y1}, {box.x1, box.y0}, {box.x0, box.y0}};
        const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        // Declared opaque, which lets the panel hide the world's calls beneath it.
        list.AddQuad(art, corners, uvs, {1, 1, 1, 1}, true);
    }
};

TEST_F(OverdrawTest, WhatOpaqueArtPaintsOverIsSkippedAndThePictureStaysTheSame) {
    struct Case {
        const char* name;
        PixelRect panel;
        int hidden;  // calls skipped
        int drawn;
        float skippedFill;  // of the world's
    };
    // The world: its clear and a sprite of 25 x 25 pixels at the centre.
    // Under a screen over the whole viewport it is not even built.
    const float sprite = 25 * 25 / kViewportArea;
    // The drawn count leaves out the clear: beside the sprite it is 2, the sprite and the panel.
    // The sprite spans rows 467.5 to 492.5, so a panel ending at 470 leaves part of it showing and
    // nothing is skipped. Under the full screen the world is never submitted, so its calls are not
    // counted as hidden although their fill is gone.
    const Case cases[] = {
        {"a panel beside the sprite", {0, 0, 100, 100}, 0, 2, 0},
        {"a panel over the sprite", {200, 400, 340, 560}, 1, 1, sprite},
        {"a panel over half the sprite", {0, 0, 540, 470}, 0, 2, 0},
        {"a screen over the whole viewport", {0, 0, 540, 960}, 0, 1, 1 + sprite},
    };
    MakeCamera();
    SolidSprite("pet", 50, 50, testing_support::kRed);
    GameObject::Create("pet")->AddComponent<SpriteRenderer>()->sprite.Set("pet");
    // A frame without a panel gives the world's own fill, the baseline for each case below.
    Capture();
    const float world = Renderer::stats().fillScreens;
    EXPECT_NEAR(world, 1 + sprite, 1e-3) << "the clear and the sprite";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArtPanel screen;
        screen.art = opaque_;
        screen.box = c.panel;
        Renderer::AddScreenLayer(&screen);
        PixelBuffer f = Capture();
        // The panel is local to this pass of the loop and the renderer was given its address, so
        // it must be removed before the pass ends.
        Renderer::RemoveScreenLayer(&screen);
        EXPECT_EQ(Renderer::stats().hiddenCalls, c.hidden);
        EXPECT_EQ(Renderer::stats().drawCalls, c.drawn);
        const float panel = c.panel.area() / kViewportArea;
        // The sprite's fill is about 0.0012, just above the tolerance; a smaller sprite or a
        // looser tolerance would no longer show whether it was skipped.
        EXPECT_NEAR(Renderer::stats().fillScreens, world + panel - c.skippedFill, 1e-3);
        const int x0 = int(c.panel.x0), y0 = int(c.panel.y0), x1 = int(c.panel.x1), y1 = int(c.panel.y1);
        // The panel's edges lie on whole pixels and its colour is solid, so the count can be exact
        // with no colour tolerance.
        EXPECT_EQ(CountColor(f, testing_support::kBlue, x0, y0, x1, y1, 0), (x1 - x0) * (y1 - y0));
        EXPECT_EQ(CountColor(f, testing_support::kBlue, 0, 0, 540, 960, 0), (x1 - x0) * (y1 - y0)) << "and nowhere else";
        // Where nothing was skipped, some of the sprite must still be visible.
        if (c.skippedFill == 0) {
            EXPECT_GT(CountColor(f, testing_support::kRed), 0);
        }
    }
}

}  // namespace
