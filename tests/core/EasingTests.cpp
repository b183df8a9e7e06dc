/*
 * Looks up all 32 curves and their derivatives by EaseType and compares them with a table of
 * values and with measured slopes. It then calls some curves directly at and beyond the ends of
 * the 0 to 1 range.
 */
#include "core/helpers/Easing.h"

#include <gmock/gmock.h>

namespace Zeph::Easing {
namespace {

constexpr int CurveCount = 32;

TEST(Easing, CurvesFollowTheirEquations)
{
    // The fraction of the way at a progress of 0.3, by EaseType.
    constexpr float Expected[CurveCount] = {0.09000f, 0.51000f, 0.18000f, 0.02700f, 0.65700f, 0.10800f, 0.00810f,
        0.75990f, 0.06480f, 0.00243f, 0.83193f, 0.03888f, 0.10899f, 0.45399f, 0.20611f, 0.00781f, 0.87500f, 0.03125f,
        0.04606f, 0.71414f, 0.10000f, 0.30000f, 0.76142f, 0.06937f, 0.68062f, 0.04500f, -0.08020f, 0.90713f, -0.07883f,
        -0.00391f, 0.87500f, -0.01563f};
    for (int type = 0; type < CurveCount; ++type) {
        const Function curve = GetEasingFunction(EaseType{type});
        // Type 0 has 0.09 of the way behind it at 0.3, so from 10 to 20 it must give 10.9.
        EXPECT_NEAR(curve(10, 20, 0.3f), 10 + 10 * Expected[type], 1e-3) << type;
        EXPECT_NEAR(curve(10, 20, 0), 10, 0.01) << type;
        EXPECT_NEAR(curve(10, 20, 1), 20, 0.01) << type;
    }
    EXPECT_FALSE(GetEasingFunction(EaseType{CurveCount}));
    EXPECT_FALSE(GetEasingFunctionDerivative(EaseType{-1}));
}

TEST(Easing, DerivativesMatchTheSlopesOfTheirCurves)
{
    constexpr float Step = 1e-3f;
    for (int type = 0; type < CurveCount; ++type) {
        const Function curve = GetEasingFunction(EaseType{type});
        // The difference quotient needs a smooth curve on both sides, so the points stay clear of
        // 0, 0.5 and 1.
        for (const float v : {0.21f, 0.43f, 0.61f, 0.84f}) {
            const float slope = (curve(1, 3, v + Step) - curve(1, 3, v - Step)) / (2 * Step);
            EXPECT_NEAR(GetEasingFunctionDerivative(EaseType{type})(1, 3, v), slope, 0.01) << type << " at " << v;
        }
    }
}

TEST(Easing, OnlyLinearAndSpringClamp)
{
    EXPECT_EQ(Linear(0, 4, 1.5f), 4);
    EXPECT_EQ(Spring(1, 4, -1), 1);
    // Progress isn't limited here: 4 * 1.5 * 1.5 = 9.
    EXPECT_EQ(EaseInQuad(0, 4, 1.5f), 9);
    EXPECT_EQ(EaseInExpo(0, 1024, 0), 1);
    EXPECT_EQ(EaseInElastic(0.1f, 0.7f, 0), 0.1f);
    EXPECT_EQ(EaseInOutElastic(0.1f, 0.7f, 1), 0.7f);
}

} // namespace
} // namespace Zeph::Easing
