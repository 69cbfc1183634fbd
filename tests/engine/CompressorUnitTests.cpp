/*
 * Feeds constant levels to the compressor in float and in double, and compares its output or its
 * gain reduction with values worked out from ratio, gain and time. A test usually settles the unit
 * with a long hold and then measures after a known number of samples. The settings persist between
 * holds, so the order of the steps matters.
 */
#include "engine/CompressorUnit.h"

#include <gtest/gtest.h>

namespace mirewold
{
namespace
{
// 20 * log10 (2), the level in decibels of a sample of 2.
constexpr double sixDb = 6.0206;

template <typename Sample>
class Compressor : public testing::Test
{
protected:
    /** Returns the last output. By default, long enough for every glide to end. */
    double hold (double level, int numSamples = 20000, double key = 0)
    {
        Sample sample = 0;

        for (int i = 0; i < numSamples; ++i)
        {
            // Reloaded on each turn because processMono overwrites the sample with its output.
            sample = static_cast<Sample> (level);
            unit.processMono (&sample, static_cast<Sample> (key));
        }

        return sample;
    }

    // Silence lets the ratio finish its glide without building up any reduction.
    void settleAtFourToOne()
    {
        unit.setRatioIndex (2);
        hold (0);
    }

    double reductionDb() const { return -unit.getGainReductionDb(); }

    // At 4:1 a quarter of the excess remains, so the reduction is 6.0206 * 0.75, about 4.515 dB.
    static constexpr double fullReductionDb = sixDb * 0.75; // of a level of 2, at 4:1

    CompressorUnit<Sample> unit;
};
} // namespace

using SampleTypes = testing::Types<float, double>;
TYPED_TEST_SUITE (Compressor, SampleTypes, testing::internal::DefaultNameGenerator);

TYPED_TEST (Compressor, ReducesWhatExceedsFullScaleByItsRatio)
{
    // A single sample through a fresh unit, before any ratio is chosen, passes unreduced.
    EXPECT_EQ (this->hold (2, 1), 2);

    // Index -3 is held to the first ratio, 1:1.
    for (const auto& [index, ratio] :
         { std::pair { -3, 1.0 }, { 0, 1 }, { 1, 2 }, { 2, 4 }, { 3, 8 }, { 4, 12 }, { 5, 20 } })
    {
        this->unit.setRatioIndex (index);
        // At 4:1, for example, 2 comes out as the fourth root of 2, about 1.189.
        EXPECT_NEAR (this->hold (2), std::pow (2, 1 / ratio), 1e-5) << index;
        EXPECT_NEAR (this->hold (1, 1), 1, 1e-6) << index;
    }
}

TYPED_TEST (Compressor, LastRatioIsSixteenAndSaturates)
{
    // The reduction is about 5.644 dB, so the mix is about 0.97 and the expected output about
    // 0.52.
    const auto reduction = sixDb * 15 / 16;
    const auto mix = std::sqrt (reduction / 6);

    for (const auto index : { 6, 99 })
    {
        this->unit.setRatioIndex (index);
        EXPECT_NEAR (this->hold (2), (mix * std::tanh (2) + (1 - mix) * 2) * std::pow (10, -reduction / 20), 1e-5);
        EXPECT_NEAR (this->reductionDb(), reduction, 1e-4);
    }
}

TYPED_TEST (Compressor, AttackAndReleaseTakeTheTimesOfTheirTables)
{
    // A fraction of 0.367 is left after the given time at 44.1 samples per millisecond. For 10 ms
    // that is 441 samples, so one sample leaves about 0.9977. Zero is handled apart to avoid
    // dividing by it.
    const auto leftAfterOneSample = [] (double ms) { return ms == 0 ? 0 : std::pow (0.367, 1 / (ms * 44.1)); };
    const auto full = this->fullReductionDb;
    this->settleAtFourToOne();

    // The first and the last index lie outside the table.
    for (int index = -1; const auto ms : { 10.0, 10.0, 0.8, 0.67, 0.54, 0.41, 0.28, 0.15, 0.02, 0.0, 0.0 })
    {
        this->unit.setAttackIndex (index++);
        // The release is still immediate here, so one silent sample clears the reduction and the
        // attack starts from nothing.
        this->hold (0, 1);
        this->hold (2, 1);
        EXPECT_NEAR (this->reductionDb(), full * (1 - leftAfterOneSample (ms)), 1e-4) << ms;
    }

    for (int index = -1; const auto ms : { 1100, 1100, 925, 750, 575, 400, 225, 50, 0, 0 })
    {
        this->unit.setReleaseIndex (index++);
        // The loop above ended on an attack of 0 ms, so one loud sample reaches the full
        // reduction.
        this->hold (2, 1);
        this->hold (0, 2000);
        EXPECT_NEAR (this->reductionDb(), full * std::pow (leftAfterOneSample (ms), 2000), 1e-3) << ms;
    }
}

TYPED_TEST (Compressor, KeyReplacesTheProgrammeAndItsGainMovesOnlyWhileInUse)
{
    this->settleAtFourToOne();
    this->unit.setInputGainDb (TypeParam (sixDb));
    this->unit.setOutputGainDb (-20);
    // The gain of two raises 0.25 to 0.5, which stays below full scale, and -20 dB makes it 0.05.
    // The key of 100 has no effect yet.
    EXPECT_NEAR (this->hold (0.25, 20000, 100), 0.05, 1e-6);

    this->unit.setKeyInputMode (true);
    this->hold (0, 1, 1);
    // The key's gain has made one glide step from 1 towards 2, although the programme's settled
    // long ago.
    EXPECT_NEAR (this->reductionDb(), 0.75 * 20 * std::log10 (1.0052075), 1e-4);

    this->hold (0, 20000, -1);
    // A negative key counts by its magnitude, now with the full gain of two.
    EXPECT_NEAR (this->reductionDb(), this->fullReductionDb, 1e-4);
    // The silent key means no reduction, so 50 * 2 * 0.1 gives 10.
    EXPECT_NEAR (this->hold (50, 1, 0), 10, 1e-4);
}

TYPED_TEST (Compressor, BothChannelsGetTheGainOfTheirAverage)
{
    this->settleAtFourToOne();

    // The magnitudes average 2, which is reduced. The signed average of 1 would not be.
    TypeParam left = 3, right = -1;
    this->unit.processStereo (&left, &right, 0);
    EXPECT_NEAR (left, 3 * std::pow (2, -0.75), 1e-5);
    EXPECT_NEAR (right, -std::pow (2, -0.75), 1e-5);
}

TYPED_TEST (Compressor, EnvelopeOutlastsANanAndANewRate)
{
    this->settleAtFourToOne();
    this->unit.setReleaseIndex (6);
    this->hold (2, 1);

    EXPECT_TRUE (std::isnan (this->hold (std::nan (""), 1)));
    this->unit.prepare (96000);
    // Release index 6 is 50 ms, which is 4800 samples at the new rate, so 0.367 of the reduction
    // remains.
    this->hold (0, 4800);
    EXPECT_NEAR (this->reductionDb(), 0.367 * this->fullReductionDb, 1e-3);
}
} // namespace mirewold
