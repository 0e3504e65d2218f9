/*
 * Checks the path, rotation, jump and shake tweens, and the curve geometry beneath the paths. The
 * geometry tests call TweenPath directly. The others set a start value, build a tween on it,
 * advance it with Step in explicit deltas, and check both where the value ends and what it passed
 * on the way. Linear easing is set wherever a midway value is measured, so that elapsed time maps
 * straight to progress.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/tween/TweenPath.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using eng::Ease;
using eng::LoopType;
using eng::PathType;
using eng::TweenPath;
using eng::Vec3;
namespace Tweens = eng::Tweens;

// The accessors capture `this`, so no tween may outlive the fixture; the base TearDown kills them
// all before the members are destroyed.
class Shapes : public tweentest::TweenTest {
  protected:
    // Getter and setter of `position`.
    auto Get() {
        return [this] { return position; };
    }
    auto Set() {
        return [this](Vec3 p) {
            position = p;
            shown.push_back(p);
        };
    }
    Vec3 position;
    // Holds each value given to Set(), in order. Tests that pass their own setter leave it empty.
    std::vector<Vec3> shown;
};

void ExpectNear(Vec3 a, Vec3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

const std::vector<Vec3> kPoints = {{0, 0, 0}, {2, 3, 0}, {5, 1, 1}, {6, -2, 0}, {3, -4, 2}};

TEST(TweenPathGeometry, CatmullRomPassesThroughEveryPointAndCurves) {
    TweenPath curve(kPoints, PathType::CatmullRom, 10);
    for (size_t i = 0; i < kPoints.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectNear(curve.Evaluate(curve.WaypointProgress(i)), kPoints[i], 1e-4f);
    }
    TweenPath straight(kPoints, PathType::Linear, 10);
    // Straight segments are the shortest way through the same points, so a path that bends between
    // them must be longer.
    EXPECT_GT(curve.Length(), straight.Length());
    // Halfway along the first segment a curve leaves the straight line.
    float halfFirst = curve.WaypointProgress(1) / 2;
    // (1, 1.5, 0) is the midpoint of the straight segment from (0, 0, 0) to (2, 3, 0).
    EXPECT_GT(Vec3::Distance(curve.Evaluate(halfFirst), Vec3{1, 1.5f, 0}), 0.05f);
}

TEST(TweenPathGeometry, LinearPathMovesAtConstantSpeed) {
    TweenPath path({{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, PathType::Linear, 10);
    EXPECT_FLOAT_EQ(path.Length(), 4);
    // The segments are 1 and 3 units long. Progress 0.25 of 4 units is the corner, and 0.5 is 2
    // units, one unit up the second segment.
    ExpectNear(path.Evaluate(0.25f), {1, 0, 0}, 1e-6f);
    ExpectNear(path.Evaluate(0.5f), {1, 1, 0}, 1e-6f);
    ExpectNear(path.Evaluate(2.0f), {1, 3, 0}, 1e-6f);  // overshooting eases stay at the end
}

TEST_F(Shapes, PathTweenStartsWhereTheObjectIsAndEndsOnTheLastPoint) {
    position = {-3, 0, 0};
    // The first point is left out because the path begins at the object's own position.
    std::vector<Vec3> points(kPoints.begin() + 1, kPoints.end());
    Tweens::Path(Get(), Set(), points, 2, PathType::CatmullRom, 10).SetEase(Ease::Linear);
    Step(1, 0.001f);
    ExpectNear(position, {-3, 0, 0}, 0.05f);
    // With the step above this makes 2001 ms for a 2 s tween; the spare step absorbs rounding in
    // the summed deltas.
    Step(2000, 0.001f);
    EXPECT_EQ(position, kPoints.back());
    // Close to each point on the way (1 ms steps cover little ground).
    for (const Vec3& p : points) {
        float nearest = 1e9f;
        for (const Vec3& s : shown) nearest = std::min(nearest, Vec3::Distance(s, p));
        EXPECT_LT(nearest, 0.02f);
    }
}

TEST_F(Shapes, PathYoyoGoesThereAndBack) {
    position = {0, 0, 0};
    // From the origin this is an L of two 1-unit sides, run in 0.5 s per loop. A quarter second
    // into the way back is 1 unit from the end, which is the corner.
    Tweens::Path(Get(), Set(), {{1, 0, 0}, {1, 1, 0}}, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo);
    Step(1, 0.5f);
    EXPECT_EQ(position, (Vec3{1, 1, 0}));
    Step(1, 0.25f);
    ExpectNear(position, {1, 0, 0}, 1e-6f);
    Step(1, 0.25f);
    EXPECT_EQ(position, (Vec3{0, 0, 0}));
}

TEST_F(Shapes, PathWithoutPointsIsReportedAndMovesNothing) {
    eng::LogCapture log;
    position = {1, 2, 3};
    bool completed = false;
    // The log capture already exists here, so a report is caught whether it comes from this call
    // or from a later step.
    Tweens::Path(Get(), Set(), {}, 0.1f).OnComplete([&] { completed = true; });
    Step(10);
    EXPECT_TRUE(log.Contains("at least one point"));
    EXPECT_TRUE(completed);
    EXPECT_EQ(position, (Vec3{1, 2, 3}));
}

TEST_F(Shapes, RotationBeyond360TurnsFullyWhileShortestWayStaysPut) {
    struct Case {
        eng::RotateMode mode;
        float expectedZ;
    };
    for (Case c : {Case{eng::RotateMode::Beyond360, -360}, Case{eng::RotateMode::Shortest, 0}}) {
        position = {};
        float lowest = 0;
        Tweens::Rotate(
            Get(),
            [&](Vec3 r) {
                position = r;
                lowest = std::min(lowest, r.z);
            },
            {0, 0, -360}, 0.9f, c.mode)
            .SetEase(Ease::Linear);
        // 60 frames are 1 s, enough to finish the 0.9 s turn.
        Step(60);
        EXPECT_EQ(position.z, c.expectedZ);
        // The end value alone could hide a detour; the lowest angle shows that the shortest way
        // never turned at all.
        EXPECT_EQ(lowest, c.expectedZ);
    }
}

TEST_F(Shapes, ShortestWayCrossesZeroInsteadOfGoingAround) {
    position = {0, 0, 350};
    Tweens::Rotate(Get(), Set(), {0, 0, 10}, 1).SetEase(Ease::Linear);
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(position.z, 360);  // 350 -> 370, i.e. +20 degrees
    Step(1, 0.5f);
    // The result stays at 370 and is not wrapped back to 10.
    EXPECT_FLOAT_EQ(position.z, 370);
}

TEST_F(Shapes, AddedRotationSumsToItsDeltaAlongsideOtherChanges) {
    Vec3 rotation{0, 0, 30};
    // The setter receives the change since the last step, not an absolute angle, so other changes
    // to the rotation survive. Two incremental loops add 720 and the loop below adds 8: 30 + 8 +
    // 720 = 758.
    Tweens::By([&](Vec3 d) { rotation += d; }, {0, 0, 360}, 1)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Incremental);
    for (int i = 0; i < 8; ++i) {
        rotation.z += 1;  // something else turns it too
        Step(1, 0.25f);
    }
    EXPECT_NEAR(rotation.z, 30 + 8 + 720, 1e-3f);
}

TEST_F(Shapes, JumpHopsAndLandsOnTheEnd) {
    position = {0, 0, 0};
    float highest = 0;
    // Two hops in 1 s take 0.5 s and 2 units of x each, so the first peak is at 0.25 s, x = 1,
    // with the full height of 2.
    Tweens::Jump(
        Get(),
        [&](Vec3 p) {
            position = p;
            highest = std::max(highest, p.y);
        },
        {4, 0, 0}, 2, 2, 1)
        .SetEase(Ease::Linear);
    Step(1, 0.25f);
    ExpectNear(position, {1, 2, 0}, 1e-5f);  // top of the first hop
    Step(1, 0.25f);
    ExpectNear(position, {2, 0, 0}, 1e-5f);  // touching down between hops
    Step(2, 0.25f);
    EXPECT_EQ(position, (Vec3{4, 0, 0}));
    EXPECT_NEAR(highest, 2, 1e-5f);
}

TEST_F(Shapes, ShakeIsSeededStaysWithinStrengthAndReturnsToItsOrigin) {
    eng::ShakeOptions options;
    options.strength = {10, 10, 0};
    options.fadeOut = false;
    // Seed, origin and record are all reset, so two runs can differ only by their seed. 150 frames
    // are 2.5 s, past the end of the 2 s shake.
    auto record = [&](uint32_t seed) {
        Tweens::SetRandomSeed(seed);
        position = {100, 50, 0};
        shown.clear();
        Tweens::Shake(Get(), Set(), 2, options).SetEase(Ease::Linear);
        Step(150);
        return shown;
    };
    std::vector<Vec3> first = record(7);
    EXPECT_EQ(record(7), first);
    EXPECT_NE(record(8), first);
    EXPECT_EQ(first.back(), (Vec3{100, 50, 0}));
    float farthest = 0;
    for (const Vec3& p : first) {
        EXPECT_EQ(p.z, 0);
        farthest = std::max(farthest, Vec3::Distance(p, {100, 50, 0}));
    }
    // Each axis may reach 10, so the farthest allowed offset is the corner, about 14.14. The lower
    // bound rules out a shake that hardly moves.
    EXPECT_LE(farthest, 10 * std::sqrt(2.0f) + 1e-3f);
    EXPECT_GT(farthest, 5);
}

TEST_F(Shapes, ShakeSnapsToWholeNumbersAndFadesOut) {
    eng::ShakeOptions options;
    options.strength = {10, 10, 0};
    options.snapping = true;
    position = {0.25f, 0.5f, 0};
    Tweens::Shake(Get(), Set(), 1, options).SetEase(Ease::Linear);
    Step(60);
    // The largest offset in the first and in the last quarter of the shake.
    float early = 0, late = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        // This holds for the last sample too: with snapping on, even the return to (0.25, 0.5)
        // must give whole numbers.
        EXPECT_EQ(shown[i].x, std::round(shown[i].x));
        EXPECT_EQ(shown[i].y, std::round(shown[i].y));
        float d = Vec3::Distance(shown[i], {0, 0, 0});
        // With 60 samples these are indices 0 to 14, and 45 to 59 for the late part.
        if (i < shown.size() / 4) early = std::max(early, d);
        if (i >= shown.size() * 3 / 4) late = std::max(late, d);
    }
    EXPECT_GT(early, 2 * late);
}

}  // namespace
