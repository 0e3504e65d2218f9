#pragma once
// Fixture for engine and game tests: a fresh world, a seeded random source,
// captured log lines, and game time advanced frame by frame (1/60 s).
#include <gtest/gtest.h>

#include "engine/app/EngineModules.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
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
    eng::LogCapture log;
};

}  // namespace testing_support
