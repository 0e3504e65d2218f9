#include "engine/particles/ParticleSystem.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {
class ParticleSystemTest : public testing_support::EngineTest {
protected:
    ParticleSystem* ps = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
        ps->lifetime = 1;
        ps->lifetimeRandom = 0;
    }
};
}  // namespace

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeThenTheSystemIsIdle) {
    ps->burstCount = 20;
    ps->Play();
    EXPECT_EQ(ps->aliveCount(), 20);
    Seconds(0.5);
    EXPECT_EQ(ps->aliveCount(), 20);
    EXPECT_TRUE(ps->isPlaying());
    Seconds(0.55);
    EXPECT_EQ(ps->aliveCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, PoolCapsParticlesAndIsReused) {
    ps->maxParticles = 8;
    ps->burstCount = 50;
    ps->Play();
    EXPECT_EQ(ps->aliveCount(), 8);
    const Particle* storage = ps->particles().data();
    Seconds(1.1);
    ps->Play();
    EXPECT_EQ(ps->aliveCount(), 8);
    EXPECT_EQ(ps->particles().data(), storage) << "no reallocation while running";
}

TEST_F(ParticleSystemTest, ContinuousRateGravityAndOverLifeValues) {
    ps->rate = 30;
    ps->duration = 1;
    ps->speed = 0;
    ps->speedRandom = 0;
    ps->gravity = {0, -10};
    ps->startSize = 1;
    ps->endSize = 0;
    ps->Play();
    Seconds(0.5);
    EXPECT_NEAR(ps->aliveCount(), 15, 1);
    const Particle& oldest = ps->particles()[0];
    EXPECT_LT(oldest.velocity.y, -3);
    EXPECT_NEAR(ps->SizeAt(oldest), 1 - oldest.age, 1e-4f);
    EXPECT_LT(ps->ColorAt(oldest).a, 1);
    Seconds(2);
    EXPECT_FALSE(ps->isPlaying()) << "emission ends after its duration";
}

TEST_F(ParticleSystemTest, UnscaledSystemRunsWhileTheGameIsFrozen) {
    ps->unscaledTime = true;
    ps->burstCount = 5;
    ps->Play();
    Time::SetTimeScale(0);
    Seconds(1.1);
    EXPECT_EQ(ps->aliveCount(), 0);
}
