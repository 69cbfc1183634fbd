/*
 * Checks a smoother, an envelope follower and a saturation stage one sample at a time against
 * known values. The tests are independent and build their own objects.
 */
#include "engine/Ballistics.h"
#include "engine/OnePoleSmoother.h"
#include "engine/SaturationStage.h"

#include <gtest/gtest.h>

namespace mirewold
{
TEST (OnePoleSmoother, CoversMostOfAStepInItsTimeThenLandsExactlyWithoutPassingIt)
{
    OnePoleSmoother<float> smoother (1);
    auto value = 0.0f;

    for (int step = 1; step <= 10000; ++step)
    {
        value = smoother.next (16);
        ASSERT_LE (value, 16.0f);

        // By this step 99 percent of the way from 1 to 16 is covered, which is 15.85.
        if (step == 882)
        {
            EXPECT_NEAR (value, 1 + 0.99 * 15, 1e-3);
        }
    }

    // Exact equality, so the smoother must land on its target and not merely approach it.
    EXPECT_EQ (value, 16.0f);
}

TEST (Ballistics, RisesAndFallsAtItsOwnSpeedsAndIgnoresNan)
{
    Ballistics<float> follower (0);
    follower.setReleaseMs (1);

    EXPECT_EQ (follower.process (1), 1.0f);
    // A NaN leaves the envelope where it was, so the fall below still starts from 1.
    EXPECT_EQ (follower.process (std::nanf ("")), 1.0f);
    EXPECT_NEAR (follower.process (0), 1 - 0.022474, 1e-6);
}

TEST (SaturationStage, MixesInItsGainByTheRootOfTheAmount)
{
    const struct
    {
        float percent;
        // At 25 percent the mix is the root of 0.25, so half of the stage's gain of 0.994642 is
        // blended with half of unity, giving 0.997321.
        double expected;
    } cases[] { { 0, 1 }, { 25, 0.5 + 0.5 * 0.994642 }, { 100, 0.994642 } };

    for (const auto& [percent, expected] : cases)
    {
        SaturationStage<float> stage;
        stage.amountPercent = percent;
        float left = 0, right = 0;

        // Silence lets the amount settle, and must leave the follower at 1.
        for (int i = 0; i < 10000; ++i)
            stage.process (&left, &right);

        EXPECT_EQ (left, 0.0f);

        left = 1;
        right = -1;
        stage.process (&left, &right);
        EXPECT_NEAR (left, expected, 1e-6);
        EXPECT_NEAR (right, -expected, 1e-6);
    }
}
} // namespace mirewold
