#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonCache.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

constexpr const char* kPet = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body"},
            {"name": "eyes", "bone": "body", "attachment": "open"}],
  "skins": {"default": {"body": {"body": {"sprite": "pets/cat/body"}},
                        "eyes": {"open": {"sprite": "pets/cat/eyes_open"},
                                 "closed": {"sprite": "pets/cat/eyes_closed"}}}},
  "animations": {
    "walk": {"bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.8, "x": 0, "y": 0}]}}},
    "closeeyes": {"slots": {"eyes": {"attachment": [{"time": 0, "name": "open"}, {"time": 0.15, "name": "closed"}]}}}
  }
})";

class SkeletonAnimationTest : public testing_support::EngineTest {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        EngineTest::SetUp();
        dir = std::filesystem::temp_directory_path() / ("ph_skel_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "pet.json") << kPet;
        SkeletonCache::SetFolder(dir.string());
    }
    void TearDown() override {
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
    EXPECT_EQ(uiEnds, 1);
}

TEST_F(SkeletonAnimationTest, MissingDataOrAnimationIsLoggedAndNothingPlays) {
    auto* anim = GameObject::Create("pet")->AddComponent<SkeletonAnimation>();
    anim->skeletonData.name = "nope";
    EXPECT_EQ(anim->SetAnimation(0, "walk", true), nullptr);
    EXPECT_TRUE(log.Contains("nope"));
    anim->skeletonData.name = "pet";
    EXPECT_EQ(anim->SetAnimation(0, "fly", true), nullptr);
    EXPECT_TRUE(log.Contains("fly"));
    EXPECT_NE(anim->SetAnimation(0, "walk", true), nullptr);
}
