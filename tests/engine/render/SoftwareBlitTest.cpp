// Upright sprites on SDL's software renderer go on whole pixels in the order
// it blits: rows of tiles at fractional positions must still meet without a
// seam or an overlap, and what is not an upright, unflipped rectangle keeps
// its own corners.
#include "engine/render/DrawList.h"
#include "engine/render/RenderTestFixture.h"
#include "engine/render/ScreenLayer.h"

using namespace eng;
using testing_support::kBlack;

namespace {

constexpr Rgba kMint{168, 230, 207, 255};

// A row of tiles across the screen, each `width` pixels wide, from `left`.
class TileRow : public ScreenLayer {
public:
    const Texture* texture = nullptr;
    float left = 0, width = 0, top = 0, bottom = 0;
    int tiles = 0;
    int screenOrder() const override { return 0; }
    void SubmitLayer(DrawList& list) override {
        list.SetView(Affine2{});
        for (int i = 0; i < tiles; ++i) {
            const float x0 = left + width * float(i), x1 = x0 + width;
            // Bottom-left first, as sprites come.
            const Vec2 corners[4] = {{x0, bottom}, {x1, bottom}, {x1, top}, {x0, top}};
            const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            list.AddQuad(texture, corners, uvs, {1, 1, 1, 1});
        }
    }
};

class SoftwareBlitTest : public testing_support::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        PixelBuffer pixels(64, 64);
        pixels.Fill(kMint);
        row_.texture = Atlas::AddTexture(std::make_unique<Texture>("tex/tile", std::move(pixels)));
        Renderer::AddScreenLayer(&row_);
    }
    void TearDown() override {
        Renderer::RemoveScreenLayer(&row_);
        RenderTest::TearDown();
    }
    TileRow row_;
};

TEST_F(SoftwareBlitTest, TilesAtFractionalPlacesMeetWithoutASeam) {
    struct Case {
        float left, width, top;
    };
    // The last two run off the top of the screen, as the room's upper wall does.
    for (const Case k : {Case{0, 77.3f, 100.4f}, Case{0.4f, 54.95f, 100.4f}, Case{-10.7f, 100.01f, 100.4f},
                         Case{3.5f, 33.333f, 100.4f}, Case{-10.7f, 200.3f, -180.2f}, Case{0.4f, 54.95f, -0.6f}}) {
        SCOPED_TRACE(testing::Message() << k.width << " from " << k.top);
        row_.left = k.left, row_.width = k.width, row_.top = k.top, row_.bottom = 300.6f;
        row_.tiles = int((540 - k.left) / k.width) + 2;  // past the right edge
        PixelBuffer f = Capture();
        const int firstColumn = std::max(0, int(std::lround(k.left)));
        const int firstRow = std::max(0, int(std::ceil(k.top)));
        // Every column from the row's start to the screen's edge is covered, top to bottom of the row.
        EXPECT_EQ(CountColor(f, kBlack, firstColumn, firstRow, 540, 300), 0);
        EXPECT_EQ(CountColor(f, kMint, firstColumn, firstRow, 540, 300), (540 - firstColumn) * (300 - firstRow));
    }
}

TEST(SoftwareBlitOrder, OnlyUprightUnflippedRectsAreSnappedAndReordered) {
    struct Case {
        const char* name;
        Vec2 corners[4], uvs[4];
        bool blit;
    };
    const Case cases[] = {
        {"upright", {{10.2f, 50.6f}, {40.7f, 50.6f}, {40.7f, 20.1f}, {10.2f, 20.1f}}, {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, true},
        {"mirrored", {{10, 50}, {40, 50}, {40, 20}, {10, 20}}, {{1, 1}, {0, 1}, {0, 0}, {1, 0}}, false},
        {"turned", {{20, 10.5f}, {30, 20}, {20, 30}, {10, 20}}, {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, false},
    };
    Texture texture("tex/t", PixelBuffer(8, 8));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DrawList list;
        list.SetBlitRects(true);
        list.PushClip({0, 0, 540, 960});
        list.AddQuad(&texture, k.corners, k.uvs, {1, 1, 1, 1});
        ASSERT_EQ(list.vertices().size(), 4u);
        for (int i = 0; i < 4; ++i) {
            const SDL_FPoint p = list.vertices()[size_t(i)].position;
            if (k.blit) {
                // Clockwise from the top-left, on whole pixels.
                const float expected[4][2] = {{10, 20}, {41, 20}, {41, 51}, {10, 51}};
                EXPECT_EQ(p.x, expected[i][0]);
                EXPECT_EQ(p.y, expected[i][1]);
            } else {
                EXPECT_EQ(p.x, k.corners[i].x);
                EXPECT_EQ(p.y, k.corners[i].y);
            }
        }
    }
}

}  // namespace
