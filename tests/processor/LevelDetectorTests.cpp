/*
 * Checks the two level detectors on plain numbers, one value per sample or per block.
 */
#include "processor/PeakEnvelopeFollower.h"
#include "processor/RmsWindow.h"

#include <gtest/gtest.h>

namespace mirewold
{
TEST (PeakEnvelopeFollower, TakesAPeakAtOnceAndLetsItGoInATenthOfASecond)
{
    PeakEnvelopeFollower follower (44100);
    EXPECT_EQ (follower.process (-0.5f), 0.5f);

    for (int i = 1; i < 4410; ++i)
        follower.process (0);

    // This is zero number 4410, a tenth of a second: 0.5 / e = 0.184.
    EXPECT_NEAR (follower.process (0), 0.184, 1e-3);

    follower.setSampleRate (48000);
    EXPECT_EQ (follower.process (0), 0.0f);
}

TEST (RmsWindow, HoldsTheWholeBlocksThatFit)
{
    RmsWindow window;
    // 300 ms are 13230 samples, or 25 whole blocks of 512, so a single 1 gives sqrt (1 / 25) =
    // 0.2.
    window.prepare (44100, 512, 300);
    window.push (1);
    EXPECT_FLOAT_EQ (window.getRms(), 0.2f);

    for (int i = 0; i < 25; ++i)
        window.push (-0.5f);

    EXPECT_FLOAT_EQ (window.getRms(), 0.5f);

    // No block of 16384 fits, and the level has to be 0, not a division by zero.
    window.prepare (44100, 16384, 300);
    window.push (1);
    EXPECT_EQ (window.getRms(), 0.0f);
}
} // namespace mirewold
