// The screen transition's covering circle, shot on every frame from the Play
// button to the room: each frame renders, and the fully covered ones are one
// even colour, with no seam where the circle is cut into pieces.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/PixelBuffer.h"
#include "support/GameRun.h"

namespace {

using testing_support::RunGame;

TEST(TransitionFrames, EveryFrameFromPlayToTheRoomRendersCleanly) {
    TempDir dir;
    constexpr int kFrames = 60;  // the cover, the wait and the uncover take 0.9 s
    std::string script = "wait-until screen HomeUI 20\nwait 1\ntap-node Canvas/UI/Menu/HomeUI/Play/Pulse/PlayBtn\n";
    for (int i = 0; i < kFrames; ++i) script += "screenshot f" + std::to_string(i) + "\nwait 0.0167\n";
    auto run = RunGame(dir, script + "quit\n");
    ASSERT_EQ(run.exitCode, 0);

    const eng::Rgba cover{255, 201, 168, 255};
    int covered = 0;
    for (int i = 0; i < kFrames; ++i) {
        eng::PixelBuffer frame;
        ASSERT_TRUE(eng::PixelBuffer::LoadPng(dir / ("shots/f" + std::to_string(i) + ".png"), frame)) << i;
        int coverPixels = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) coverPixels += frame.At(x, y) == cover ? 1 : 0;
        if (coverPixels == frame.width * frame.height) ++covered;
        // Halfway through growing the circle covers the middle of the screen.
        if (i == kFrames / 6) {
            EXPECT_EQ(frame.At(frame.width / 2, frame.height / 2), cover);
        }
    }
    EXPECT_GE(covered, 5) << "the wait between cover and uncover shows only the cover colour";
}

}  // namespace
