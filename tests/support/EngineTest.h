#pragma once
// Fixture for engine and game tests: a fresh world, a seeded random source,
// captured log lines, game time advanced frame by frame (1/60 s), and fingers
// put down, moved and lifted at canvas points, a frame each.
#include <gtest/gtest.h>

#include "engine/app/EngineModules.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::EngineModules::RegisterComponents();
        eng::EngineModules::InstallHooks();
        eng::World::Reset();
        eng::Tweens::KillAll();
        eng::Loop::Reset();
        eng::Random::InitState(1);
    }
    void TearDown() override {
        eng::World::Reset();
        eng::Tweens::KillAll();
        eng::Loop::Reset();
    }
    static void Frames(int n) { eng::HeadlessDriver::StepFrames(n); }
    static void Seconds(double s) { eng::HeadlessDriver::StepSeconds(s); }
    static void Down(eng::Vec2 at, int finger = 0) { Touch(finger, eng::TouchPhase::Began, at); }
    static void Move(eng::Vec2 to, int finger = 0) { Touch(finger, eng::TouchPhase::Moved, to); }
    static void Up(eng::Vec2 at, int finger = 0, eng::TouchPhase phase = eng::TouchPhase::Ended) {
        Touch(finger, phase, at);
    }
    eng::LogCapture log;

private:
    static void Touch(int finger, eng::TouchPhase phase, eng::Vec2 at) {
        eng::Input::InjectTouch(finger, phase, at);
        Frames(1);
    }
};

}  // namespace testing_support
