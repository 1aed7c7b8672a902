/*
 * Checks that the easing curves run from 0 to 1, match known points in between and hold progress
 * outside that range at the ends. It also checks that curve names are parsed in their exact
 * spelling.
 */
#include <gtest/gtest.h>

#include "platform/core/Ease.h"

namespace {

// The end-point test walks this list only, so a curve added to Ease has to be entered here as well
// or it goes unchecked there.
constexpr Ease kAll[] = {Ease::Linear,      Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,
                         Ease::InCubic,     Ease::OutCubic,  Ease::InOutCubic, Ease::InBack,
                         Ease::OutBack,     Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,
                         Ease::InOutElastic};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndIsContinuousAtTheEnds) {
    for (Ease ease : kAll) {
        // Adds the curve's number to any failure below, which would otherwise not tell the curves
        // apart.
        SCOPED_TRACE(static_cast<int>(ease));
        // The ends must be exact, not just close. The two points next to them catch a curve that
        // returns 0 and 1 at its ends but jumps on the way there.
        EXPECT_EQ(evaluateEase(ease, 0), 0);
        EXPECT_EQ(evaluateEase(ease, 1), 1);
        EXPECT_NEAR(evaluateEase(ease, 1e-4f), 0, 0.01);
        EXPECT_NEAR(evaluateEase(ease, 1 - 1e-4f), 1, 0.01);
        // In-out curves pass through the middle.
        if (ease == Ease::InOutQuad || ease == Ease::InOutCubic || ease == Ease::InOutBack ||
            ease == Ease::InOutElastic || ease == Ease::Linear) {
            EXPECT_NEAR(evaluateEase(ease, 0.5f), 0.5f, 1e-5);
        }
    }
}

TEST(Ease, CurvesHaveTheirShapes) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The out curves mirror the in curves: OutQuad at 0.5 is 1 - 0.5^2 = 0.75. InOutQuad squeezes
    // InQuad into its first half, so at 0.25 it is 0.5^2 / 2 = 0.125.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},     {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InOutQuad, 0.25f, 0.125f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease);
    // Back pulls back before going, and overshoots on the way out.
    EXPECT_LT(evaluateEase(Ease::InBack, 0.3f), 0);
    EXPECT_GT(evaluateEase(Ease::OutBack, 0.7f), 1);
    // Elastic rings past the end before it settles.
    EXPECT_GT(evaluateEase(Ease::OutElastic, 0.1f), 1);
    // Out-of-range progress is held at the ends.
    EXPECT_EQ(evaluateEase(Ease::OutBack, -1), 0);
    EXPECT_EQ(evaluateEase(Ease::InBack, 2), 1);
}

TEST(Ease, NamesParse) {
    EXPECT_EQ(parseEase("linear"), Ease::Linear);
    EXPECT_EQ(parseEase("inOutElastic"), Ease::InOutElastic);
    // Case counts: the names begin with a small letter, so this one gives no value.
    EXPECT_EQ(parseEase("OutQuad"), std::nullopt);
    EXPECT_EQ(parseEase(""), std::nullopt);
}

}  // namespace
