/*
 * Runs one particle system through bursts, steady emission and fading, and checks counts, sizes
 * and colours at chosen times. The fixture fixes the lifetime at one second with no random part,
 * so the moment a particle dies can be worked out. The tests set the fields first, call Play, then
 * let time pass.
 */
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
    // Brings the total to 1.05 seconds, just past the lifetime of 1.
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
    // Lets the first burst die, so that the second Play has the whole pool to fill again.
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
    // 30 a second for half a second is 15; the tolerance of 1 allows for where the frame
    // boundaries fall.
    EXPECT_NEAR(ps->aliveCount(), 15, 1);
    const Particle& oldest = ps->particles()[0];
    // With no starting speed, all velocity comes from gravity: about half a second at -10 gives
    // nearly -5, well below the bound.
    EXPECT_LT(oldest.velocity.y, -3);
    // Size runs from 1 to 0 over a lifetime of 1, so it equals 1 less the age.
    EXPECT_NEAR(ps->SizeAt(oldest), 1 - oldest.age, 1e-4f);
    EXPECT_LT(ps->ColorAt(oldest).a, 1);
    // At 2.5 seconds in all, emission has stopped at 1 and the last particles have died at about
    // 2.
    Seconds(2);
    EXPECT_FALSE(ps->isPlaying()) << "emission ends after its duration";
}

TEST_F(ParticleSystemTest, UnscaledSystemRunsWhileTheGameIsFrozen) {
    ps->unscaledTime = true;
    ps->burstCount = 5;
    ps->Play();
    // Game time stops here, so the particles can age and die only on the unscaled clock.
    Time::SetTimeScale(0);
    Seconds(1.1);
    EXPECT_EQ(ps->aliveCount(), 0);
}

TEST_F(ParticleSystemTest, APaletteGivesEachParticleOneOfItsColoursToFadeOutIn) {
    const std::vector<Color> palette = {Color::FromHex("#FF8A7A"), Color::FromHex("#A8E6CF"), Color::FromHex("#9AD3F5")};
    ps->startColors = palette;
    ps->endColor = {0, 0, 0, 0};
    ps->maxParticles = ps->burstCount = 60;
    ps->Play();
    std::vector<int> seen(palette.size(), 0);
    for (int i = 0; i < ps->aliveCount(); ++i) {
        Color c = ps->ColorAt(ps->particles()[size_t(i)]);
        size_t match = palette.size();
        for (size_t k = 0; k < palette.size(); ++k)
            if (c.r == palette[k].r && c.g == palette[k].g && c.b == palette[k].b) match = k;
        ASSERT_LT(match, palette.size()) << "a colour off the palette";
        ++seen[match];
    }
    // 60 particles over three colours average 20 each, so more than 5 is a loose bound that still
    // catches a colour hardly ever picked.
    for (size_t k = 0; k < palette.size(); ++k) EXPECT_GT(seen[k], 5) << "colour " << k;
    Seconds(0.5);
    Color half = ps->ColorAt(ps->particles()[0]);
    EXPECT_NEAR(half.a, 0.5f, 0.05f) << "fades to the end opacity";
    // The palette's channel sums lie between about 2.0 and 2.4; blending half way to the black end
    // colour would halve them to 1.2 or less.
    EXPECT_GT(half.r + half.g + half.b, 1.5f) << "keeps its own colour, not the end colour";
}
