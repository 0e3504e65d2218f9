#pragma once
// Frame time. The loop writes it once per frame; everyone else reads it.

namespace eng {

class Time {
public:
    static float deltaTime() { return s_.deltaTime; }
    static float unscaledDeltaTime() { return s_.unscaledDeltaTime; }
    static float time() { return static_cast<float>(s_.time); }  // scaled seconds since start
    static float unscaledTime() { return static_cast<float>(s_.unscaledTime); }  // real seconds since start
    // Waits compare against these so long runs keep exact timings.
    static double timeAsDouble() { return s_.time; }
    static double unscaledTimeAsDouble() { return s_.unscaledTime; }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float timeScale() { return s_.timeScale; }
    static void SetTimeScale(float scale);  // clamped at 0
    static int frameCount() { return s_.frameCount; }
    static int targetFrameRate() { return s_.targetFrameRate; }
    static void SetTargetFrameRate(int fps) { s_.targetFrameRate = fps; }

    static constexpr float kFixedDeltaTime = 1.0f / 60.0f;

    // Called by the loop only.
    static void BeginFrame(float realDelta);
    static void Reset();

private:
    struct State {
        float deltaTime = 0, unscaledDeltaTime = 0;
        double time = 0, unscaledTime = 0;
        float timeScale = 1;
        int frameCount = 0;
        int targetFrameRate = 60;
    };
    static State s_;
};

}  // namespace eng
