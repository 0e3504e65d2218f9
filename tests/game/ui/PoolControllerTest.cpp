/*
 * Checks that PoolController fills its pools in advance, hands out free copies, grows when none is
 * free and forgets copies that were destroyed. A copy counts as free while it is inactive, so the
 * tests take and return copies by switching them on and off.
 */
#include <fstream>
#include <set>

#include "engine/core/GameObject.h"
#include "game/ui/PoolController.h"
#include "game/ui/ScreenFixture.h"

using namespace eng;
using game::PoolController;

namespace {

// Sets up a controller with two templates and leaves the trash item's out, to cover a pool that
// cannot fill.
class PoolControllerTest : public screen_test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        std::filesystem::create_directories(content / "prefabs/test");
        std::ofstream(content / "prefabs/test/Thing.json") << R"({"name": "Thing"})";
        GameObject* holder = GameObject::Create("PoolController");
        // Inactive until the templates are set, so that the controller starts with them in place.
        holder->SetActive(false);
        pool = holder->AddComponent<PoolController>();
        pool->speakingBoxTemplate = {AssetKind::Prefab, "test/Thing"};
        pool->touchPointTemplate = {AssetKind::Prefab, "test/Thing"};
        holder->SetActive(true);
        Frames(1);  // the pools fill on the first frame
    }
    PoolController* pool = nullptr;
};

TEST_F(PoolControllerTest, PoolsFillInactiveAtTheOriginAndThoseWithoutTemplateStayEmpty) {
    // Both templates name the same prefab yet give 4 and 5, so PoolSize has to go by the field it
    // is handed, not by the prefab's name.
    EXPECT_EQ(pool->PoolSize(pool->speakingBoxTemplate), 4);
    EXPECT_EQ(pool->PoolSize(pool->touchPointTemplate), 5);
    EXPECT_EQ(pool->PoolSize(pool->trashItemTemplate), 0);
    for (Transform* child : pool->transform().children()) {
        EXPECT_FALSE(child->gameObject().activeSelf());
        EXPECT_EQ(child->position().x, 0);
    }
    EXPECT_EQ(pool->GetTrashItem(), nullptr);
    EXPECT_TRUE(log.Contains("trashItemPool has no template"));
}

TEST_F(PoolControllerTest, FifthBubbleIsMadeWhenFourAreShownAndStays) {
    std::set<GameObject*> shown;
    for (int i = 0; i < 4; ++i) {
        GameObject* box = pool->GetSpeakingBox();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->activeSelf()) << "a bubble shows itself";
        // Takes the bubble out of the free ones; the next call must then return a different one.
        box->SetActive(true);
        shown.insert(box);
    }
    EXPECT_EQ(shown.size(), 4u);
    GameObject* fifth = pool->GetSpeakingBox();
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(shown.count(fifth), 0u);
    EXPECT_FALSE(fifth->activeSelf());
    EXPECT_EQ(pool->PoolSize(pool->speakingBoxTemplate), 5);
    // A bubble that went away is handed out again.
    GameObject* back = *shown.begin();
    back->SetActive(false);
    // With the fifth shown too, back is the only free copy, so the exact pointer can be expected.
    fifth->SetActive(true);
    EXPECT_EQ(pool->GetSpeakingBox(), back);
    EXPECT_EQ(pool->PoolSize(pool->speakingBoxTemplate), 5);
}

TEST_F(PoolControllerTest, TouchPointsComeActiveAndAllGoBackAtOnce) {
    GameObject* a = pool->GetTouchPoint();
    GameObject* b = pool->GetTouchPoint();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->activeSelf() && b->activeSelf());
    // A copy its user destroyed is gone from the pool.
    GameObject::Destroy(b);
    Frames(1);
    // Five were made and one destroyed.
    EXPECT_EQ(pool->PoolSize(pool->touchPointTemplate), 4);
    pool->DisableAllTouch();
    EXPECT_FALSE(a->activeSelf());
}

}  // namespace
