/*
 * Compares eng::ApplyEase with a table of reference values, one row per curve. A single test walks
 * the table and samples each curve at its two ends and at the three quarter points. The ends are
 * the same for every row, so they stand in the test and not in the table. A curve is covered only
 * if it has a row here.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

// Values may leave the range 0 to 1 between the ends, as OutBack does with 1.087697 at the middle.
// A new row can be cross-checked by symmetry: an Out curve at t is 1 minus its In curve at 1 - t,
// so OutQuad at 0.25 is 1 - 0.5625 = 0.4375.
struct EaseCase {
    eng::Ease ease;
    const char* name;
    float at[3];  // the standard curve at 0.25, 0.5 and 0.75
};

// Values of the published standard formulas (Back overshoot 1.70158,
// Elastic period 0.3, or 0.45 for InOut), worked out apart from the engine.
const EaseCase kEases[] = {
    {eng::Ease::Linear, "Linear", {0.250000f, 0.500000f, 0.750000f}},
    {eng::Ease::InSine, "InSine", {0.076120f, 0.292893f, 0.617317f}},
    {eng::Ease::OutSine, "OutSine", {0.382683f, 0.707107f, 0.923880f}},
    {eng::Ease::InOutSine, "InOutSine", {0.146447f, 0.500000f, 0.853553f}},
    {eng::Ease::InQuad, "InQuad", {0.062500f, 0.250000f, 0.562500f}},
    {eng::Ease::OutQuad, "OutQuad", {0.437500f, 0.750000f, 0.937500f}},
    {eng::Ease::InOutQuad, "InOutQuad", {0.125000f, 0.500000f, 0.875000f}},
    {eng::Ease::InCubic, "InCubic", {0.015625f, 0.125000f, 0.421875f}},
    {eng::Ease::OutCubic, "OutCubic", {0.578125f, 0.875000f, 0.984375f}},
    {eng::Ease::InOutCubic, "InOutCubic", {0.062500f, 0.500000f, 0.937500f}},
    {eng::Ease::InQuart, "InQuart", {0.003906f, 0.062500f, 0.316406f}},
    {eng::Ease::OutQuart, "OutQuart", {0.683594f, 0.937500f, 0.996094f}},
    {eng::Ease::InOutQuart, "InOutQuart", {0.031250f, 0.500000f, 0.968750f}},
    {eng::Ease::InQuint, "InQuint", {0.000977f, 0.031250f, 0.237305f}},
    {eng::Ease::OutQuint, "OutQuint", {0.762695f, 0.968750f, 0.999023f}},
    {eng::Ease::InOutQuint, "InOutQuint", {0.015625f, 0.500000f, 0.984375f}},
    {eng::Ease::InExpo, "InExpo", {0.005524f, 0.031250f, 0.176777f}},
    {eng::Ease::OutExpo, "OutExpo", {0.823223f, 0.968750f, 0.994476f}},
    {eng::Ease::InOutExpo, "InOutExpo", {0.015625f, 0.500000f, 0.984375f}},
    {eng::Ease::InCirc, "InCirc", {0.031754f, 0.133975f, 0.338562f}},
    {eng::Ease::OutCirc, "OutCirc", {0.661438f, 0.866025f, 0.968246f}},
    {eng::Ease::InOutCirc, "InOutCirc", {0.066987f, 0.500000f, 0.933013f}},
    {eng::Ease::InBack, "InBack", {-0.064137f, -0.087698f, 0.182590f}},
    {eng::Ease::OutBack, "OutBack", {0.817410f, 1.087697f, 1.064137f}},
    {eng::Ease::InOutBack, "InOutBack", {-0.099682f, 0.500000f, 1.099682f}},
    {eng::Ease::InElastic, "InElastic", {-0.005524f, -0.015625f, 0.088388f}},
    {eng::Ease::OutElastic, "OutElastic", {0.911612f, 1.015625f, 1.005524f}},
    {eng::Ease::InOutElastic, "InOutElastic", {0.011969f, 0.500000f, 0.988031f}},
    {eng::Ease::InBounce, "InBounce", {0.027344f, 0.234375f, 0.527344f}},
    {eng::Ease::OutBounce, "OutBounce", {0.472656f, 0.765625f, 0.972656f}},
    {eng::Ease::InOutBounce, "InOutBounce", {0.117188f, 0.500000f, 0.882812f}},
};

TEST(Ease, EveryCurveMatchesItsStandardFormulaAndSpansZeroToOne) {
    for (const EaseCase& c : kEases) {
        // Names the curve in each failure message, since all rows share the same five checks.
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(eng::ApplyEase(c.ease, 0.0f), 0.0f, 1e-6f);
        // The table is rounded to six decimals, which alone can be off by 0.0000005; the tolerance
        // is wider than at the ends to leave room for that and for float arithmetic.
        EXPECT_NEAR(eng::ApplyEase(c.ease, 0.25f), c.at[0], 2e-6f);
        EXPECT_NEAR(eng::ApplyEase(c.ease, 0.5f), c.at[1], 2e-6f);
        EXPECT_NEAR(eng::ApplyEase(c.ease, 0.75f), c.at[2], 2e-6f);
        EXPECT_NEAR(eng::ApplyEase(c.ease, 1.0f), 1.0f, 1e-6f);
    }
}

}  // namespace
