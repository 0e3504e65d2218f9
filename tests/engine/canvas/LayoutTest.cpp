#include "engine/canvas/GridLayout.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/CanvasTestFixture.h"

using namespace eng;

namespace {

class LayoutTest : public testing_support::CanvasTest {
protected:
    // The rect's box in canvas units, y down: {left, top, right, bottom}.
    static std::array<float, 4> CanvasBox(const RectTransform* rt) {
        Vec2 c[4];
        rt->GetWorldCorners(c);
        Vec2 bl = Screen::ScreenToCanvas(Camera::main()->WorldToScreen(Vec3(c[0], 0)));
        Vec2 tr = Screen::ScreenToCanvas(Camera::main()->WorldToScreen(Vec3(c[2], 0)));
        return {bl.x, tr.y, tr.x, bl.y};
    }
};

struct WindowSize {
    int w, h;
};

class NestedLayoutTest : public LayoutTest, public testing::WithParamInterface<WindowSize> {};

TEST_P(NestedLayoutTest, ElementsLandWhereTheirAnchorsSay) {
    Renderer::SetWindowSize(GetParam().w, GetParam().h);
    camera->transform().SetPosition({7, 0, 0});  // the canvas moves with the room camera
    // A panel inset 50 left and right and 100 top and bottom...
    RectTransform* panel = Node("Panel", root(), {0, 0}, {1, 1}, {0, 0}, {-100, -200});
    // ...a header along its top, 20 below the edge, 150 tall...
    RectTransform* header = Node("Header", &panel->transform(), {0, 1}, {1, 1}, {0, -20}, {0, 150}, {0.5f, 1});
    // ...an icon at the header's right end, 10 in...
    RectTransform* icon = Node("Icon", &header->transform(), {1, 0.5f}, {1, 0.5f}, {-10, 0}, {80, 80}, {1, 0.5f});
    // ...and a footer 100 above the panel's bottom.
    RectTransform* footer = Node("Footer", &panel->transform(), {0.5f, 0}, {0.5f, 0}, {0, 100}, {300, 120}, {0.5f, 0});
    footer->gameObject().AddComponent<Image>()->color = {1, 0, 0, 1};
    Frames(1);

    auto near = [](std::array<float, 4> got, std::array<float, 4> want) {
        for (int i = 0; i < 4; ++i)
            if (std::abs(got[i] - want[i]) > 0.5f) return testing::AssertionFailure() << "edge " << i << ": " << got[i] << " vs " << want[i];
        return testing::AssertionSuccess();
    };
    EXPECT_TRUE(near(CanvasBox(panel), {50, 100, 1030, 1820}));
    EXPECT_TRUE(near(CanvasBox(header), {50, 120, 1030, 270}));
    EXPECT_TRUE(near(CanvasBox(icon), {940, 155, 1020, 235}));
    EXPECT_TRUE(near(CanvasBox(footer), {390, 1600, 690, 1720}));
    // A UI object has a world position: canvas units are 0.01 world units around the camera.
    Vec3 w = footer->worldCenter();
    EXPECT_NEAR(w.x, 7, 1e-4);
    EXPECT_NEAR(w.y, (960 - 1660) * 0.01f, 1e-4);

    // Drawn there too: just inside and just outside the footer's bottom edge.
    PixelBuffer f = Capture();
    Vec2 inside = Pixel({540, 1720 - 4}), outside = Pixel({540, 1720 + 4});
    EXPECT_EQ(f.At(static_cast<int>(inside.x), static_cast<int>(inside.y)), testing_support::kRed);
    EXPECT_EQ(f.At(static_cast<int>(outside.x), static_cast<int>(outside.y)), testing_support::kBlack);
}

INSTANTIATE_TEST_SUITE_P(Windows, NestedLayoutTest, testing::Values(WindowSize{540, 960}, WindowSize{1000, 700}, WindowSize{300, 800}));

TEST_F(LayoutTest, ResizingAParentMovesItsChildren) {
    RectTransform* panel = Node("Panel", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    RectTransform* corner = Node("Corner", &panel->transform(), {1, 1}, {1, 1}, {0, 0}, {10, 10});
    EXPECT_EQ(corner->transform().localPosition().xy(), (Vec2{200, 200}));
    panel->SetSizeDelta({600, 200});
    EXPECT_EQ(corner->transform().localPosition().xy(), (Vec2{300, 100}));
}

TEST_F(LayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* tool = Node("Tool", root(), {0.5f, 0}, {0.5f, 0}, {0, 100}, {50, 50});
    Frames(1);
    Vec3 before = tool->transform().position();
    tool->transform().SetPosition(before + Vec3{1, 2, 0});  // dragged in world units
    Frames(1);  // the layout pass keeps the move
    EXPECT_NEAR(tool->transform().position().x, before.x + 1, 1e-4);
    EXPECT_NEAR(tool->transform().position().y, before.y + 2, 1e-4);
    EXPECT_NEAR(tool->anchoredPosition().x, 100, 1e-3);
    EXPECT_NEAR(tool->anchoredPosition().y, 300, 1e-3);
}

TEST_F(LayoutTest, ReparentingWithoutKeepingTheWorldPoseUsesTheNewParentsAnchors) {
    RectTransform* a = Node("A", root(), {0, 0}, {0, 0}, {100, 100}, {200, 200});
    RectTransform* b = Node("B", root(), {1, 1}, {1, 1}, {-100, -100}, {200, 200});
    RectTransform* item = Node("Item", &a->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    item->transform().SetParent(&b->transform(), false);
    Frames(1);
    EXPECT_NEAR(Vec3::Distance(item->transform().position(), b->transform().position()), 0, 1e-4);
}

TEST_F(LayoutTest, GridPlacesActiveChildrenInRowsAndStopsWhenDisabled) {
    RectTransform* grid = Node("Grid", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {500, 500}, {0, 1});
    auto* layout = grid->gameObject().AddComponent<GridLayout>();
    layout->cellSize = {100, 50};
    layout->spacing = {10, 20};
    layout->constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Node("Cell", &grid->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1}));
    cells[1]->gameObject().SetActive(false);  // inactive children take no cell
    Frames(1);
    // Local positions of the cell centres in the grid, whose pivot is its top-left corner.
    EXPECT_EQ(cells[0]->transform().localPosition().xy(), (Vec2{50, -25}));
    EXPECT_EQ(cells[2]->transform().localPosition().xy(), (Vec2{160, -25}));
    EXPECT_EQ(cells[3]->transform().localPosition().xy(), (Vec2{270, -25}));
    EXPECT_EQ(cells[4]->transform().localPosition().xy(), (Vec2{50, -95}));
    EXPECT_EQ(cells[4]->size(), (Vec2{100, 50}));

    layout->constraintCount = 0;  // as many as fit 500: four
    Frames(1);
    EXPECT_EQ(cells[4]->transform().localPosition().xy(), (Vec2{380, -25}));
    layout->SetEnabled(false);
    cells[4]->SetAnchoredPosition({0, 0});
    Frames(1);
    EXPECT_EQ(cells[4]->anchoredPosition(), (Vec2{0, 0}));
}

TEST_F(LayoutTest, SliderShowsItsValueByTheFill) {
    RectTransform* bar = Node("Bar", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40});
    RectTransform* fill = Node("Fill", &bar->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* slider = bar->gameObject().AddComponent<Slider>();
    slider->fillRect = fill;
    float notified = -1;
    slider->onValueChanged += [&](float v) { notified = v; };
    slider->SetValue(0.25f);
    EXPECT_EQ(notified, 0.25f);
    EXPECT_EQ(fill->size().x, 100);
    slider->SetValue(7);
    EXPECT_EQ(slider->value(), 1);
    EXPECT_EQ(fill->size().x, 400);
}

}  // namespace
