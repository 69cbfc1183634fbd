/*
 * Checks the sound of the whole chain: against stored samples, against levels worked out from the
 * knobs, and against a second processor that was set up from scratch. Most comparisons rely on
 * renderFresh(), which sets the values before preparing, as after loading a project. Other tests
 * change a running processor and expect it to match that, at once or after settling. The last
 * tests cover broken samples, unusual rates and block sizes, and the ban on allocating or locking
 * in the audio callback.
 */
#include "tests/processor/Scenes.h"
#include "tests/support/PluginTest.h"
#include "tests/support/RealTimeWatch.h"

namespace mirewold::test
{
namespace
{
using namespace ParameterId;
using SignalChain = PluginTest;

Audio renderFresh (const Values& values, const Audio& input, double rate = 48000)
{
    GuipluginAudioProcessor processor;
    setValues (processor, values);
    prepare (processor, rate, 128, input.getNumChannels());
    return render (processor, input);
}

/** Not a number if either holds one. */
float largestDifference (const Audio& a, const Audio& b, int start = 0)
{
    // Order matters in the std::max below: it returns its first argument unless that is smaller,
    // so a NaN there is kept. The loop condition then stops the search before a later sample can
    // replace it.
    auto largest = 0.0f;

    for (int channel = 0; channel < a.getNumChannels(); ++channel)
        for (int i = start; i < a.getNumSamples() && ! std::isnan (largest); ++i)
            largest = std::max (std::abs (a.getSample (channel, i) - b.getSample (channel, i)), largest);

    return largest;
}

double settledLevelDb (const Audio& audio, int channel = 0)
{
    // The first half is left out because fades and detectors are still settling. RMS times the
    // root of 2 is the peak of a sine, so an amplitude of 0.001 reads as -60 dB.
    const auto half = audio.getNumSamples() / 2;
    return 20 * std::log10 (audio.getRMSLevel (channel, half, half) * std::sqrt (2.0));
}
} // namespace

// The expected samples come from a separate, sample-by-sample rendering of the chain. Saved mixes depend on them.
TEST_F (SignalChain, SoundsAsItAlwaysHas)
{
    // Between them the scenes take four sample rates, all four oversampling choices, mono and
    // stereo, and blocks from 1 to 2049 samples. The last one changes the factor halfway.
    const struct
    {
        Scene scene;
        std::array<float, 6> expected;
    } cases[] {
        { { 44100, 512, 2, {}, { { crust, 6 }, { outputGain, -16 } } },
          { -0.027497f, -0.011895f, 0.003768f, -0.036379f, -0.002686f, -0.014490f } },
        { { 48000, 127, 2, { { smash, 15 } }, { { attack, 0 } } },
          { -0.155823f, -0.028607f, 0.033853f, -0.160783f, -0.096679f, -0.053970f } },
        { { 48000,
            64,
            2,
            { { smash, 25 }, { attack, 0 }, { typeB, 1 }, { oversampling, 1 } },
            { { typeC, 1 }, { typeD, 1 } } },
          { -0.155143f, -0.480774f, 0.161772f, -0.182047f, -1.000401f, -0.435840f } },
        { { 96000,
            333,
            2,
            { { smash, 9 }, { typeC, 1 }, { oversampling, 2 }, { dryWet, 40 } },
            { { phase, 1 }, { smash, 20 } } },
          { -0.170918f, -0.177453f, 0.051601f, 0.160914f, 0.111543f, 0.193792f } },
        { { 192000,
            2049,
            2,
            { { smash, 12 }, { oversampling, 3 }, { preLoCut, 150 }, { preHiCut, 11000 } },
            { { postLoCut, 400 }, { postHighCut, 2500 } } },
          { -0.034537f, -0.153302f, -0.131282f, -0.492514f, -0.514138f, 0.219315f } },
        { { 44100,
            1,
            1,
            { { smash, 18 }, { typeD, 1 }, { crust, 10 }, { oversampling, 1 } },
            { { attack, 0 }, { dryWet, 70 } } },
          { -0.290614f, -0.771036f, 0.246229f, 0.270791f, -0.160011f, 0.020182f } },
        { { 48000, 256, 2, { { smash, 15 }, { oversampling, 3 } }, { { oversampling, 1 }, { outputGain, -4 } } },
          { -0.040379f, -0.434202f, -0.015282f, -0.228725f, -0.146352f, -0.621410f } },
    };

    for (const auto& [scene, expected] : cases)
    {
        // A processor for each scene, so that no filter or envelope carries over.
        GuipluginAudioProcessor fresh;
        EXPECT_THAT (scene.probe (fresh), testing::Pointwise (testing::FloatNear (1e-5f), expected));
    }
}

TEST_F (SignalChain, QuietSineGetsTheGainsAndCornersOnTheKnobs)
{
    const struct
    {
        Values values;
        double gainDb;
    } cases[] {
        { {}, -1 },
        { { { crust, 6 }, { outputGain, -20 } }, -1 + 6 - 10 },
        { { { smash, 12 } }, 11 + 8 },
        { { { smash, 12 }, { attack, 0 }, { oversampling, 2 } }, 11 + 1 },
        { { { dryWet, 0 }, { crust, 10 }, { phase, 1 } }, 0 },
        { { { postLoCut, 1000 } }, -1 - 3.01 },
        { { { postHighCut, 1000 }, { oversampling, 3 } }, -1 - 3.01 },
        { { { typeB, 1 } }, -1 + 2.10 }, // a slope of 4 / pi
    };

    for (const auto& [values, gainDb] : cases)
        EXPECT_NEAR (settledLevelDb (renderFresh (values, sine (1000, 0.001, 0.4))), -60 + gainDb, 0.03);
}

TEST_F (SignalChain, OnlyTheLeftChannelKeysAndTheNeedleShowsIt)
{
    set ({ { smash, 20 } });
    prepare (*processor);

    auto rightOnly = sine (1000, 0.5, 0.2);
    rightOnly.clear (0, 0, rightOnly.getNumSamples());
    render (*processor, rightOnly);
    // The right channel alone leaves the needle at its place for no reduction, however loud it is.
    EXPECT_NEAR (processor->gainReductionNeedle, 0.7419, 1e-4);

    render (*processor, sine (1000, 0.5, 0.2));
    EXPECT_LT (processor->gainReductionNeedle, 0.039f);
}

TEST_F (SignalChain, PowerOffPassesTheSignalUndelayedAndHoldsTheNeedle)
{
    set ({ { smash, 20 }, { oversampling, 2 } });
    prepare (*processor);
    render (*processor, hits (0.01));
    const float needle = processor->gainReductionNeedle;

    set ({ { power, 0 } });
    // An exact match shows that nothing is delayed, although the latency reported to the host
    // stays at 4.
    EXPECT_EQ (largestDifference (render (*processor, hits (0.1)), hits (0.1)), 0.0f);
    EXPECT_EQ (processor->gainReductionNeedle, needle);
    EXPECT_EQ (processor->getLatencySamples(), 4);
}

TEST_F (SignalChain, FactorChangedWhileRunningSoundsAsAfterAReload)
{
    const Values values { { smash, 15 }, { oversampling, 3 } };
    const auto reloaded = renderFresh (values, hits (1.5));

    // Before the first block, even the ramps of the fade-in have to agree.
    prepare (*processor);
    set (values);
    // The factor was chosen after prepare(), so the first block has to take it up without any
    // trace of the earlier one.
    EXPECT_EQ (largestDifference (render (*processor, hits (1.5)), reloaded), 0.0f);

    set ({ { oversampling, 0 } });
    render (*processor, hits (0.1));
    set (values);
    // Here a switch in the middle of the signal may be heard, so the comparison starts one second
    // in, at sample 48000.
    EXPECT_LT (largestDifference (render (*processor, hits (1.5)), reloaded, 48000), 1e-4f);
}

TEST_F (SignalChain, FactorTakenUpAgainRemembersNothing)
{
    set ({ { dryWet, 0 }, { oversampling, 1 } });
    prepare (*processor);
    render (*processor, hits (0.03));

    // Goes to another factor and back, each time with silence. Hits still held from the first use
    // of factor 1 would come out here.
    for (const auto index : { 0.0f, 1.0f })
    {
        set ({ { oversampling, index } });
        EXPECT_EQ (render (*processor, sine (0, 0, 0.01)).getMagnitude (0, 480), 0.0f);
    }
}

TEST_F (SignalChain, PreparedAgainTakesTheNewRateAndRemembersNothing)
{
    set ({ { postLoCut, 1000 } });
    prepare (*processor, 48000);
    render (*processor, hits (0.03));

    prepare (*processor, 96000);
    EXPECT_EQ (render (*processor, sine (0, 0, 0.01)).getMagnitude (0, 480), 0.0f);
    // The corner has to lie at 1000 Hz again. Coefficients kept from 48 kHz would put it near 2000
    // Hz at this rate, and the loss would not be 3.01 dB.
    EXPECT_NEAR (settledLevelDb (render (*processor, sine (1000, 0.001, 0.4, 96000))), -60 - 1 - 3.01, 0.03);
}

TEST_F (SignalChain, RecoversFromBrokenSamples)
{
    using Limits = std::numeric_limits<float>;

    // One number serves as the value for both Attack and oversampling, so two runs cover both
    // states of each.
    for (const auto keyed : { 0.0f, 1.0f })
    {
        const Values values {
            { smash, 25 }, { crust, 10 }, { attack, keyed }, { oversampling, keyed }, { dryWet, 90 }
        };
        const auto clean = renderFresh (values, hits (2.2));

        for (const auto broken : { Limits::quiet_NaN(), Limits::infinity(), -3e38f, 9e11f })
        {
            auto input = hits (2.2);
            input.setSample (0, 2400, broken);
            const auto output = renderFresh (values, input);

            // The difference is NaN or infinite if the output is so anywhere, even right after the
            // broken sample.
            EXPECT_TRUE (std::isfinite (largestDifference (output, clean))) << broken;
            // Two seconds are allowed for recovery. Of 105600 samples the last 7200, from 98400
            // on, have to match.
            EXPECT_LT (largestDifference (output, clean, 2400 + 96000), 1e-3f) << broken;
        }
    }
}

TEST_F (SignalChain, LeavesVeryHotSignalsAlone)
{
    // An amplitude of 1e9 is 180 dB and has to get the usual -1 dB, so whatever handles broken
    // samples must not step in here.
    EXPECT_NEAR (settledLevelDb (renderFresh ({}, sine (1000, 1e9, 0.4))), 180 - 1, 0.03);
}

TEST_F (SignalChain, StaysStableAtLowRates)
{
    // Half of each rate is at most 20000 Hz, where the high cuts stand by default, so their
    // corners reach or pass what the rate can carry.
    for (const auto rate : { 8000.0, 22050.0, 32000.0, 40000.0 })
        EXPECT_NEAR (settledLevelDb (renderFresh ({}, sine (1000, 0.1, 0.4, rate), rate)), -21, 0.05) << rate;
}

TEST_F (SignalChain, TakesBlocksThatItWasNotPreparedFor)
{
    const Values values { { smash, 15 }, { oversampling, 3 } };
    set (values);
    // Not prepared yet, the processor has to hand the signal through unchanged.
    EXPECT_EQ (largestDifference (render (*processor, hits (0.01)), hits (0.01)), 0.0f);

    prepare (*processor, 48000, 100);
    Audio empty (2, 0);
    juce::MidiBuffer midi;
    processor->processBlock (empty, midi);

    // Blocks of up to 9999 samples meet a processor prepared for 100, and the empty block before
    // them must leave no trace.
    EXPECT_LT (largestDifference (render (*processor, hits (0.5), 9999), renderFresh (values, hits (0.5))), 1e-6f);
}

TEST_F (SignalChain, NeverAllocatesOrLocks)
{
    // Preparing does allocate, so a count above 0 proves that the watch notices anything at all.
    EXPECT_GT (countRealTimeViolations ([this] { prepare (*processor); }), 0);

    auto audio = hits (2);
    juce::MidiBuffer midi;
    juce::Random random (1);

    for (int start = 0; start < audio.getNumSamples(); start += 300)
    {
        // Refers to the samples without copying them. The length has to be a multiple of 300, or
        // the last block would reach past the end.
        Audio block (audio.getArrayOfWritePointers(), 2, start, 300);
        ASSERT_EQ (countRealTimeViolations ([&] { processor->processBlock (block, midi); }), 0);

        // Changes every parameter between blocks, outside the watch, so the next block has to cope
        // with new factors and switches without allocating. The fixed seed repeats the same
        // sequence in each run.
        for (auto* parameter : processor->getParameters())
            parameter->setValueNotifyingHost (random.nextFloat());
    }
}
} // namespace mirewold::test
