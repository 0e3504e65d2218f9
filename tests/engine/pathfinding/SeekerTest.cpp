/*
 * Runs a Seeker against a GridPathfinder inside the engine's frame loop, with real colliders as
 * obstacles. StartPath hands in a request and the answer comes through the callback once a frame
 * has run, so each test asks, steps frames and then looks at what was recorded. Every test needs
 * the wall and grid that SetUp builds.
 */
#include <vector>

#include "engine/pathfinding/GridPathfinder.h"
#include "engine/pathfinding/Seeker.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Layers.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class SeekerTest : public testing_support::EngineTest {
protected:
    GridPathfinder* grid = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        // A wall across the middle of a 20 x 10 grid, open at the top.
        GameObject* wall = GameObject::Create("Wall");
        wall->SetLayer(Layers::kObstacle);
        // Centre y -1 and height 8 put the wall at y -5 to 3 and x -0.5 to 0.5. The grid covers y
        // -5 to 5, so the only way past is the band from 3 to 5.
        wall->transform().SetPosition({0, -1, 0});
        wall->AddComponent<BoxCollider2D>()->size = {1, 8};
        GameObject* g = GameObject::Create("Grid");
        // Kept inactive while its fields are filled in, so that activation finds the final size
        // and the wall already standing.
        g->SetActive(false);
        grid = g->AddComponent<GridPathfinder>();
        grid->centre = {0, 0};
        grid->width = 20;
        grid->height = 10;
        grid->nodeSize = 1;
        g->SetActive(true);
    }
};

}  // namespace

TEST_F(SeekerTest, PathArrivesNextFrameAndGoesAroundTheObstacle) {
    auto* seeker = GameObject::Create("Pet")->AddComponent<Seeker>();
    Path got;
    bool answered = false;
    ASSERT_TRUE(seeker->StartPath({-5, -3, 0}, {5, -3, 0}, [&](Path p) {
        got = std::move(p);
        answered = true;
    }));
    EXPECT_FALSE(answered);
    EXPECT_FALSE(seeker->IsDone());
    Frames(1);
    ASSERT_TRUE(answered);
    ASSERT_FALSE(got.error) << got.errorMessage;
    float highest = -100;
    for (Vec3 p : got.points) {
        highest = std::max(highest, p.y);
        // A point within the wall's half width of x 0 must be at its top, y 3, or above.
        EXPECT_FALSE(std::abs(p.x) < 0.5f && p.y < 3) << "crossed the wall at " << p.x << "," << p.y;
    }
    EXPECT_GT(highest, 2.9f) << "went over the top of the wall";
}

TEST_F(SeekerTest, NoAnswerAfterTheWalkerOrTheGridIsGone) {
    auto* seeker = GameObject::Create("Pet")->AddComponent<Seeker>();
    int answers = 0;
    seeker->StartPath({-5, -3, 0}, {5, -3, 0}, [&](Path) { ++answers; });
    GameObject::Destroy(&seeker->gameObject());
    Frames(2);
    EXPECT_EQ(answers, 0);

    auto* other = GameObject::Create("Pet2")->AddComponent<Seeker>();
    other->StartPath({-5, -3, 0}, {5, -3, 0}, [&](Path) { ++answers; });
    // The request is still waiting when its grid goes, and its callback must not run.
    GameObject::Destroy(&grid->gameObject());
    Frames(2);
    EXPECT_EQ(answers, 0);
    other->Cancel();  // the grid is gone: safe
    EXPECT_TRUE(other->IsDone());
    // With no grid left StartPath refuses at once, so the caller learns of it from the result and
    // not from the callback.
    EXPECT_FALSE(other->StartPath({0, 0, 0}, {1, 0, 0}, [&](Path) { ++answers; }));
}

TEST_F(SeekerTest, OnlyTheLatestRequestIsAnsweredAndACallbackMayAskAgain) {
    auto* seeker = GameObject::Create("Pet")->AddComponent<Seeker>();
    std::vector<int> calls;
    seeker->StartPath({-5, -3, 0}, {5, -3, 0}, [&](Path) { calls.push_back(1); });
    seeker->StartPath({-5, -3, 0}, {-2, -3, 0}, [&](Path) {  // replaces the first
        calls.push_back(2);
        seeker->StartPath({-2, -3, 0}, {-5, -3, 0}, [&](Path) { calls.push_back(3); });  // and walks back
    });
    Frames(1);
    // The request made inside callback 2 is not answered in the same frame, which is why the
    // seeker is still busy below.
    EXPECT_EQ(calls, (std::vector<int>{2}));
    EXPECT_FALSE(seeker->IsDone());
    Frames(1);
    EXPECT_EQ(calls, (std::vector<int>{2, 3}));
    EXPECT_TRUE(seeker->IsDone());

    seeker->StartPath({-5, -3, 0}, {5, -3, 0}, [&](Path) { calls.push_back(4); });
    seeker->Cancel();
    EXPECT_TRUE(seeker->IsDone());
    Frames(2);
    EXPECT_EQ(calls, (std::vector<int>{2, 3}));
}
