/*
 * Looks curves up by name and compares them with known values at a quarter, half and the end, then
 * runs through the whole enum for what the curves have in common: start at 0, end at 1 and clamped
 * input.
 */
#include "engine/anim/Easing.h"

#include <gtest/gtest.h>

using engine::Ease;
using engine::Easing;

TEST(EasingTest, NamedEasesAtQuarterHalfAndEnd)
{
    struct Case {
        const char* Name;
        float AtQuarter, AtHalf;
    };
    // For OutQuad at a quarter: 1 - 0.75 * 0.75 = 0.4375. InBack dips below 0 and OutElastic
    // passes 1, so results must not be clamped the way the input is.
    const Case cases[] = {
        { "Linear", 0.25f, 0.5f },
        { "InQuad", 0.0625f, 0.25f },
        { "OutQuad", 0.4375f, 0.75f },
        { "InOutQuad", 0.125f, 0.5f },
        { "OutCubic", 0.578125f, 0.875f },
        { "InOutCubic", 0.0625f, 0.5f },
        { "InSine", 0.0761205f, 0.2928932f },
        { "OutSine", 0.3826834f, 0.7071068f },
        { "OutExpo", 0.8232233f, 0.96875f },
        { "InBack", -0.0641366f, -0.0876975f },
        { "OutElastic", 0.9116117f, 1.015625f },
        { "OutBounce", 0.4726563f, 0.765625f },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto ease = Easing::FromName(c.Name);
        ASSERT_TRUE(ease);
        EXPECT_NEAR(Easing::Evaluate(*ease, 0.25f), c.AtQuarter, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(*ease, 0.5f), c.AtHalf, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(*ease, 1.0f), 1.0f, 1e-6f);
    }
}

TEST(EasingTest, EveryEaseRunsFromZeroToOneAndClampsItsInput)
{
    // Walks the enum by number, so an ease placed outside Linear to InOutBounce would not be
    // covered.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-6f);
        EXPECT_EQ(Easing::Evaluate(ease, -1.0f), Easing::Evaluate(ease, 0.0f));
        EXPECT_EQ(Easing::Evaluate(ease, 2.0f), Easing::Evaluate(ease, 1.0f));
    }
    EXPECT_EQ(Easing::DEFAULT, Ease::OutQuad);
    EXPECT_EQ(Easing::FromName("InOutBounce"), Ease::InOutBounce);
    // Names are matched with case.
    EXPECT_FALSE(Easing::FromName("outquad"));
}
