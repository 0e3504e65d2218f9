// The room's wall as drawn: the upper tiles meet the cornice with nothing of
// their own wainscot showing above it, and the tiles meet one another without
// a line, wherever the camera stands and at either window size.
#include <cmath>

#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "game/world/RoomFixture.h"

using namespace eng;

namespace {

class RoomWallTest : public room_test::RoomFixture {
protected:
    static PixelBuffer Capture() {
        Renderer::RenderNow();
        PixelBuffer frame;
        Renderer::ReadPixels(frame);
        return frame;
    }
    static int Difference(Rgba a, Rgba b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }
    // Screen row of the cornice's top edge.
    int CorniceTop() const {
        const Sprite* cornice = Atlas::FindSprite("room/skirting");
        const float top = Node("Background/Cornice")->transform().position().y + cornice->h / 100;
        return int(std::lround(camera->WorldToScreen({camera->transform().position().x, top, 0}).y));
    }
};

TEST_F(RoomWallTest, TheUpperWallMeetsTheCorniceAndItsNeighboursWithoutALine) {
    struct Case {
        int width, height;
        float cameraX;
    };
    for (Case k : {Case{540, 960, 0}, Case{540, 960, 1.37f}, Case{1080, 1920, -2.51f}, Case{1080, 1920, 6.03f}}) {
        SCOPED_TRACE(testing::Message() << k.width << " x " << k.height << ", camera at " << k.cameraX);
        Renderer::SetWindowSize(k.width, k.height);
        camera->transform().SetPosition({k.cameraX, 0, -10});
        const PixelBuffer f = Capture();
        const int top = CorniceTop();
        ASSERT_GT(top, 20);
        // The wall's stripes run up and down: just above the cornice every column
        // has the colour it has higher up.
        const int wall = top - 12;
        int marked = 0;
        for (int y = top - 4; y < top; ++y)
            for (int x = 0; x < f.width; ++x) marked += Difference(f.At(x, y), f.At(x, wall)) > 12;
        EXPECT_EQ(marked, 0) << "rows above the cornice at " << top;
        // No column stands out of the two beside it where those two agree.
        int seams = 0;
        for (int x = 1; x + 1 < f.width; ++x) {
            const Rgba l = f.At(x - 1, wall), c = f.At(x, wall), r = f.At(x + 1, wall);
            seams += Difference(l, r) < 6 && Difference(c, l) > 6;
        }
        EXPECT_EQ(seams, 0);
    }
    Renderer::SetWindowSize(540, 960);
}

}  // namespace
