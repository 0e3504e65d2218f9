#pragma once
// Every tween test starts and ends with an empty tween system and advances
// it by explicit deltas.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Tweens.h"

namespace tweentest {

inline constexpr float kFrame = 1.0f / 60.0f;

class TweenTest : public ::testing::Test {
  protected:
    void SetUp() override { Clear(); }
    void TearDown() override {
        Clear();
        for (eng::Handle h : objects_) eng::ObjectHandles().Release(h);
    }

    // A stand-in for a game object; released at the end of the test.
    eng::Handle NewObject() { return objects_.emplace_back(eng::ObjectHandles().Allocate()); }
    static void Destroy(eng::Handle h) { eng::ObjectHandles().Release(h); }

    // Runs `frames` tween steps of `delta` scaled and real seconds.
    static void Step(int frames = 1, float delta = kFrame) {
        for (int i = 0; i < frames; ++i) eng::Tweens::Update(delta, delta);
    }

    // Steps frame by frame until `done` holds; returns the frame count, or -1.
    template <class Done>
    static int FramesUntil(Done done, int limit = 2000) {
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (done()) return frame;
        }
        return -1;
    }

    // A float tween on `value`.
    static eng::TweenHandle ToValue(float& value, float end, float duration) {
        return eng::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
    }

  private:
    static void Clear() {
        eng::Tweens::KillAll();
        eng::Tweens::Update(0, 0);  // frees what was killed
    }

    std::vector<eng::Handle> objects_;
};

}  // namespace tweentest
