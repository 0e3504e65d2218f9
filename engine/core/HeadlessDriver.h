#pragma once
// Drives the loop without a window: every frame is exactly 1/60 s of real
// time, and the virtual wall clock moves with it, so runs are reproducible.

namespace eng {

class HeadlessDriver {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static void Step();                      // one frame
    static void StepFrames(int frames);
    static void StepSeconds(double seconds);  // whole frames covering the seconds
};

}  // namespace eng
