/*
 * Runs SkeletonAnimation components inside a game world and checks when their animations complete
 * and whether their bones get posed. The fixture writes a small skeleton to a temporary folder and
 * points SkeletonCache at it, so a test names its data "pet", starts a track with SetAnimation and
 * lets Seconds or Frames move the world on. Completion is seen through OnComplete callbacks that
 * write to the test's locals, posing through the world position of the body bone.
 */
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonCache.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Both keys of "walk" hold the same place, so it lends only its length of 0.8 s. "rise" lifts the
// body by 1 unit a second, and as neither bone has a setup offset, the posed height equals the
// seconds played, up to 2.
constexpr const char* kPet = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body"},
            {"name": "eyes", "bone": "body", "attachment": "open"}],
  "skins": {"default": {"body": {"body": {"sprite": "pets/cat/body"}},
                        "eyes": {"open": {"sprite": "pets/cat/eyes_open"},
                                 "closed": {"sprite": "pets/cat/eyes_closed"}}}},
  "animations": {
    "walk": {"bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.8, "x": 0, "y": 0}]}}},
    "rise": {"bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 2, "x": 0, "y": 2}]}}},
    "closeeyes": {"slots": {"eyes": {"attachment": [{"time": 0, "name": "open"}, {"time": 0.15, "name": "closed"}]}}}
  }
})";

class SkeletonAnimationTest : public testing_support::EngineTest {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes that run side by side from overwriting or deleting
        // each other's folder.
        dir = std::filesystem::temp_directory_path() / ("ph_skel_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "pet.json") << kPet;
        SkeletonCache::SetFolder(dir.string());
    }
    void TearDown() override {
        // Later tests in the same process must not be left with a cache that looks in the folder
        // deleted next.
        SkeletonCache::SetFolder(std::string(PH_CONTENT_DIR) + "/skeletons");
        std::filesystem::remove_all(dir);
        EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(SkeletonAnimationTest, LoopingWalkCompletesEveryLoopInGameTimeAndOneShotOnce) {
    auto* anim = GameObject::Create("pet")->AddComponent<SkeletonAnimation>();
    anim->skeletonData.name = "pet";
    std::vector<int> walkEnds;
    int eyeEnds = 0;
    TrackEntry* walk = anim->SetAnimation(0, "walk", true);
    ASSERT_NE(walk, nullptr);
    walk->OnComplete([&](TrackEntry&) { walkEnds.push_back(Time::frameCount()); });
    anim->SetAnimation(1, "closeeyes", false)->OnComplete([&](TrackEntry&) { ++eyeEnds; });
    Seconds(2.5);
    // At 60 frames a second 0.8 s is 48 frames. The 150 frames run here hold three ends; a fourth
    // would fall on frame 192.
    EXPECT_EQ(walkEnds, (std::vector<int>{48, 96, 144}));
    EXPECT_EQ(eyeEnds, 1);
}

TEST_F(SkeletonAnimationTest, TimeScaleZeroFreezesAndUnscaledKeepsRunning) {
    auto* frozen = GameObject::Create("a")->AddComponent<SkeletonAnimation>();
    auto* ui = GameObject::Create("b")->AddComponent<SkeletonAnimation>();
    frozen->skeletonData.name = ui->skeletonData.name = "pet";
    ui->unscaledTime = true;
    int frozenEnds = 0, uiEnds = 0;
    frozen->SetAnimation(0, "walk", true)->OnComplete([&](TrackEntry&) { ++frozenEnds; });
    ui->SetAnimation(0, "walk", true)->OnComplete([&](TrackEntry&) { ++uiEnds; });
    Time::SetTimeScale(0);
    Seconds(1);
    EXPECT_EQ(frozenEnds, 0);
    // One unscaled second holds the end at 0.8 s but not the next at 1.6 s.
    EXPECT_EQ(uiEnds, 1);
}

TEST_F(SkeletonAnimationTest, MissingDataOrAnimationIsLoggedAndNothingPlays) {
    auto* anim = GameObject::Create("pet")->AddComponent<SkeletonAnimation>();
    anim->skeletonData.name = "nope";
    EXPECT_EQ(anim->SetAnimation(0, "walk", true), nullptr);
    EXPECT_TRUE(log.Contains("nope"));
    // The same component is used again, so a failed lookup must not stick: once the name is right,
    // "walk" plays.
    anim->skeletonData.name = "pet";
    EXPECT_EQ(anim->SetAnimation(0, "fly", true), nullptr);
    EXPECT_TRUE(log.Contains("fly"));
    EXPECT_NE(anim->SetAnimation(0, "walk", true), nullptr);
}

// Posing what no camera can see is wasted, but time must run on for every
// skeleton alike: callbacks drive the game, and a pet coming into view shows
// the pose of the moment, not the one it left with.
TEST_F(SkeletonAnimationTest, OnlyWhatACameraMaySeeIsPosedButEveryClockRuns) {
    // cameraSeesIt tells whether the camera's mask includes the pet's layer, not whether the pet
    // lies in view, and it is read only when camera is true.
    struct Case {
        const char* what;
        Vec3 at;
        bool drawnInWorld, camera, cameraSeesIt, posed;
    };
    // Posing is skipped only when a world renderer draws the pet, a camera includes its layer and
    // it lies well outside that camera's view. The row at height 13 is past the edge yet posed, so
    // the check must leave a margin.
    const Case cases[] = {
        {"in view", {0, 2, 0}, true, true, true, true},
        {"just past the view's top", {0, 13, 0}, true, true, true, true},
        {"far off to the side", {60, 0, 0}, true, true, true, false},
        {"far below", {0, -80, 0}, true, true, true, false},
        {"far off, drawn by no world renderer", {60, 0, 0}, false, true, true, true},
        {"far off, no camera anywhere", {60, 0, 0}, true, false, false, true},
        {"far off, on a layer the camera leaves out", {60, 0, 0}, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World::Reset();
        if (c.camera) {
            GameObject* cam = GameObject::Create("Main Camera");
            cam->transform().SetPosition({0, 0, -10});
            auto* camera = cam->AddComponent<Camera>();
            // Clears bit 3, the layer the pet is put on below.
            if (!c.cameraSeesIt) camera->cullingMask = ~(1 << 3);
        }
        GameObject* pet = GameObject::Create("pet");
        pet->SetLayer(3);
        pet->transform().SetPosition(c.at);
        auto* anim = pet->AddComponent<SkeletonAnimation>();
        if (c.drawnInWorld) pet->AddComponent<SkeletonRenderer>();
        anim->skeletonData.name = "pet";
        int ends = 0;
        anim->SetAnimation(0, "rise", false)->OnComplete([&](TrackEntry&) { ++ends; });
        Seconds(1);
        const int body = anim->skeleton()->Data().FindBone("body");
        // The bone's position is relative to the pet object: with the pet at height 13 it still
        // reads 1 after one second. An unposed body stays at 0.
        EXPECT_NEAR(anim->skeleton()->BoneWorld(body).ty, c.posed ? 1.0f : 0.0f, 0.05f);
        Seconds(1.5);
        EXPECT_EQ(ends, 1) << "its clock ran as any other";
        // Brought into view, it shows where its animation is now.
        pet->transform().SetPosition({0, 0, 0});
        // A single frame has to be enough. After 2.5 s "rise" is past its end and holds its last
        // key, 2.
        Frames(1);
        EXPECT_NEAR(anim->skeleton()->BoneWorld(body).ty, 2.0f, 1e-4f);
    }
}
