/*
 * Drives inserts of the loaded library as a host would: it sets parameters, prepares a format,
 * renders blocks, idles and saves state. render() is the path for audio, with separate input and
 * output buffers, and the parameter object carries the settings that the rendering uses. Latency
 * and state are read back through that same object.
 */
#include "tests/platform/LibraryTest.h"

#include <cmath>
#include <numbers>

namespace mirewold::test
{
namespace
{
using Samples = std::vector<float>;

// 100 ms at 48 kHz, and exactly 100 periods of the sine below.
constexpr int blockSize = 4800;

Samples sine (double level)
{
    Samples samples;

    for (int i = 0; i < blockSize; ++i)
        samples.push_back (static_cast<float> (level * std::sin (2.0 * std::numbers::pi * i / 48.0)));

    return samples;
}

/** Through buffers that are apart, unlike the offline host's. */
std::vector<Samples> render (HostedInsert& insert, const std::vector<Samples>& input, bool bypass)
{
    // Filled with a value outside the sine's range, so a channel that is never written can't pass
    // for a correct one.
    std::vector<Samples> output (input.size(), Samples (blockSize, 9.0f));
    std::vector<const float*> in;
    std::vector<float*> out;

    // The channel buffers are not resized after this, so the pointers collected here stay valid
    // during the call.
    for (size_t channel = 0; channel < input.size(); ++channel)
    {
        in.push_back (input[channel].data());
        out.push_back (output[channel].data());
    }

    insert.component.process ({ insert.parameters.get(), in.data(), out.data(), blockSize, bypass });
    return output;
}

class Inserts : public LibraryTest
{
protected:
    HostedInsert stereo { plugin, 2 };
    // Refers into the insert above, so it must be declared after it.
    EffectParameters& parameters = *stereo.parameters;
};
} // namespace

TEST_F (Inserts, ListTheirParametersInOrder)
{
    const auto list = parameters.listParameters();
    ASSERT_EQ (list.size(), 16u);

    using testing::ElementsAre, testing::FieldsAre, testing::IsEmpty;
    EXPECT_THAT (list[7], FieldsAre ("knob8", "Output Gain", "-10.0", -81.0f, 0.0f, IsEmpty()));
    // The names are compared exactly, including the space at the end.
    EXPECT_THAT (list[11], FieldsAre ("TypeA power", "Type I ", "On", 0.0f, 1.0f, ElementsAre ("Off", "On")));
    EXPECT_THAT (list[15], FieldsAre ("os", "OverSampling", "off", 0.0f, 3.0f, ElementsAre ("off", "2x", "4x", "8x")));
    EXPECT_NEAR (parameters.positionOf (4, 644.4f), 0.5f, 1e-4f);
}

TEST_F (Inserts, RefuseWhatMakesNoSense)
{
    constexpr auto mono = AAX_eStemFormat_Mono, none = AAX_eStemFormat_None;

    // The formats fail for different reasons: unequal input and output, no stems, a rate of zero,
    // a rate that is not a number, and an empty block.
    for (const auto& format : { StreamFormat { mono, AAX_eStemFormat_Stereo, 48000, 64 },
                                { none, none, 48000, 64 },
                                { mono, mono, 0, 64 },
                                { mono, mono, NAN, 64 },
                                { mono, mono, 48000, 0 } })
        EXPECT_FALSE (parameters.prepare (format));

    // NaN compares false with both limits, so a check that merely looks for values below 0 or
    // above 1 would let it in.
    for (const auto position : { -0.1f, 1.1f, NAN })
        EXPECT_FALSE (parameters.setPosition (ParameterIndex::dryWet, position));

    // There are 16 parameters, so the valid indexes run from 0 to 15.
    EXPECT_FALSE (parameters.setPosition (-1, 0.0f));
    EXPECT_FALSE (parameters.setPosition (16, 0.0f));
    // The refused positions have left the value alone.
    EXPECT_EQ (parameters.getPosition (ParameterIndex::dryWet), 1.0f);
}

TEST_F (Inserts, ProcessEveryChannelWithTheValuesSet)
{
    for (const auto& input : { std::vector<Samples> { sine (0.5) }, { sine (0.5), sine (-0.25) } })
    {
        HostedInsert insert (plugin, static_cast<int> (input.size()));
        auto& settings = *insert.parameters;

        // Dry only, and 20 dB below the knob's unity.
        settings.setPosition (ParameterIndex::dryWet, 0.0f);
        // Unity is at -10, so -30 gives a gain of 0.1.
        settings.setPosition (ParameterIndex::outputGain, settings.positionOf (ParameterIndex::outputGain, -30.0f));
        insert.prepare (48000.0, blockSize);

        const auto output = render (insert, input, false);

        // The first 2400 samples are skipped so that gains still gliding to their values don't
        // count. The two channels have different signals, so exchanged channels would fail too.
        for (size_t channel = 0; channel < input.size(); ++channel)
            for (size_t i = blockSize / 2; i < blockSize; ++i)
                ASSERT_NEAR (output[channel][i], 0.1f * input[channel][i], 1e-6f);
    }
}

// The sanitizer run is what sees a read past the channel pointers.
TEST_F (Inserts, PassBlocksUnchangedUntilPrepared)
{
    for (const auto& input : { std::vector<Samples> { sine (0.5) }, { sine (0.5), sine (-0.25) } })
    {
        HostedInsert insert (plugin, static_cast<int> (input.size()));
        EXPECT_EQ (render (insert, input, false), input);
    }
}

TEST_F (Inserts, PassBypassedBlocksUnchanged)
{
    const std::vector input { sine (0.5), sine (-0.25) };
    stereo.prepare (48000.0, blockSize);

    // Shows that the settings do change the signal. Without this, the bypass check below could
    // pass on an insert that does nothing.
    EXPECT_NE (render (stereo, input, false), input);
    EXPECT_EQ (render (stereo, input, true), input);
}

TEST_F (Inserts, ReportLatencyAtOnceWhenPreparedAndLaterWhileIdle)
{
    // Two thirds of the range from 0 to 3 is step 2, the 4x setting.
    parameters.setPosition (ParameterIndex::oversampling, 2.0f / 3.0f);
    stereo.prepare (48000.0, blockSize);
    // No idle call has happened yet, so prepare itself must have updated the latency.
    EXPECT_EQ (parameters.getLatency(), 4);

    parameters.setPosition (ParameterIndex::oversampling, 0.0f);
    // A change after preparing may take some idle calls to show in the latency.
    EXPECT_TRUE (idleUntil (parameters, [&] { return parameters.getLatency() == 0; }));
}

TEST_F (Inserts, CarryTheirStateInAChunkAndRefuseADamagedOne)
{
    Chunk chunk;
    parameters.setPosition (ParameterIndex::smash, 0.6f);
    ASSERT_TRUE (parameters.saveChunk (chunk));

    const auto other = plugin.createParameters();
    EXPECT_FALSE (other->restoreChunk ({}));
    // A chunk that lacks just its last byte must be refused whole, without applying the part that
    // is there.
    EXPECT_FALSE (other->restoreChunk (std::span (chunk).first (chunk.size() - 1)));
    EXPECT_EQ (other->getPosition (ParameterIndex::smash), 0.0f);

    EXPECT_TRUE (other->restoreChunk (chunk));
    // The tolerance allows for rounding on the way through the chunk.
    EXPECT_NEAR (other->getPosition (ParameterIndex::smash), 0.6f, 1e-5f);
}
} // namespace mirewold::test
