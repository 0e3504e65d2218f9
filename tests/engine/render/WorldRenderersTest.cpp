/*
 * Checks that skeletons and particle systems reach the screen through their renderer components.
 * The fixture writes a two-bone figure to a temporary folder and points the skeleton cache there,
 * and the tests attach components, run frames so that they pose or emit, and count coloured pixels
 * in boxes around the expected places.
 */
#include <filesystem>
#include <fstream>

#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonCache.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/render/RenderTestFixture.h"

using namespace eng;

namespace {

// A red body with a green head on a bone 1 unit above it; "nod" moves the head right.
constexpr const char* kFigure = R"({
  "bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": 1}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"},
            {"name": "head", "bone": "head", "attachment": "head"}],
  "skins": {"default": {"body": {"body": {"sprite": "t/red"}}, "head": {"head": {"sprite": "t/green"}}}},
  "animations": {"nod": {"bones": {"head": {"translate": [{"time": 0, "x": 2, "y": 0}]}}}}
})";

class WorldRenderersTest : public testing_support::RenderTest {
protected:
    std::filesystem::path dir;
    // The base fixture comes up first, since sprites are registered here. The process id in the
    // folder name keeps test processes running at the same time apart.
    void SetUp() override {
        RenderTest::SetUp();
        dir = std::filesystem::temp_directory_path() / ("ph_skelr_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the cache can read it.
        std::ofstream(dir / "figure.json") << kFigure;
        SkeletonCache::SetFolder(dir.string());
        SolidSprite("t/red", 100, 100, testing_support::kRed);
        SolidSprite("t/green", 100, 100, testing_support::kGreen);
    }
    // The cache's folder is static and outlives the test, so it goes back to the shipped content
    // before the temporary folder is deleted.
    void TearDown() override {
        SkeletonCache::SetFolder(std::string(PH_CONTENT_DIR) + "/skeletons");
        std::filesystem::remove_all(dir);
        RenderTest::TearDown();
    }
};

}  // namespace

TEST_F(WorldRenderersTest, DrawsSlotsAtTheirBonesAndFollowsTheAnimation) {
    MakeCamera();
    GameObject* o = GameObject::Create("figure");
    auto* anim = o->AddComponent<SkeletonAnimation>();
    anim->skeletonData.name = "figure";
    o->AddComponent<SkeletonRenderer>();
    Frames(1);
    // 960 px for 19.2 units: 50 px a unit, origin at the centre (270, 480).
    PixelBuffer f = Capture();
    EXPECT_GT(CountColor(f, testing_support::kRed, 250, 460, 290, 500), 1000);
    EXPECT_GT(CountColor(f, testing_support::kGreen, 250, 410, 290, 450), 1000);

    // The single key moves the head 2 units right, which is 100 px: from x 270 to x 370.
    anim->SetAnimation(0, "nod", true);
    Frames(1);
    f = Capture();
    EXPECT_EQ(CountColor(f, testing_support::kGreen, 250, 410, 290, 450), 0);
    EXPECT_GT(CountColor(f, testing_support::kGreen, 350, 410, 390, 450), 1000);

    o->transform().SetPosition({-4, 0, 0});
    f = Capture();
    EXPECT_GT(CountColor(f, testing_support::kRed, 50, 460, 90, 500), 1000) << "the object moves it";
}


TEST_F(WorldRenderersTest, ParticleBurstIsDrawnAroundItsEmitterAndGoneAfterItsLifetime) {
    MakeCamera();
    GameObject* o = GameObject::Create("fx");
    o->transform().SetPosition({2, 0, 0});
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->sprite.name = "t/red";
    ps->speed = 0;
    ps->speedRandom = 0;
    // With no speed the three particles stay stacked on the emitter as one square of 50 px. The
    // box checked below holds 30 * 30 = 900 of its pixels.
    ps->startSize = ps->endSize = 1;
    ps->startColor = ps->endColor = Color::White();
    ps->lifetime = 0.5f;
    ps->lifetimeRandom = 0;
    ps->burstCount = 3;
    o->AddComponent<ParticleRenderer>();
    ps->Play();
    Frames(1);
    PixelBuffer f = Capture();
    // Unit 2 to the right of the centre is pixel x 370.
    EXPECT_GT(CountColor(f, testing_support::kRed, 355, 465, 385, 495), 800);
    Seconds(0.6);
    f = Capture();
    EXPECT_EQ(CountColor(f, testing_support::kRed), 0);
}
