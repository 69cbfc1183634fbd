/*
 * Checks what a host sees of the processor besides its sound: parameters, channel layouts and
 * latency, and also the curve behind the gain reduction needle. The expected parameter texts are a
 * contract with stored projects, so odd capitals and trailing spaces in them count.
 */
#include "tests/support/PluginTest.h"

namespace mirewold::test
{
using Processor = PluginTest;

TEST_F (Processor, PublishesItsParametersAsHostsHaveStoredThem)
{
    // ID, name, label, and the texts at the start, the middle, the end and the default.
    const juce::StringArray expected {
        "knob1|Crust|Knob1|-24.0|-7.0|10.0|0.0",
        "knob2|Smash|Knob2|0.0000|12.5000|25.0000|0.0000",
        "knob3|Pre LoCut|Knob3|20.0|110.0|200.0|20.0",
        "knob4|Pre HiCut|Knob4|10000.0|15000.0|20000.0|20000.0",
        "knob5|Post LoCut|Knob5|20.0|644.4|20000.0|20.0",
        "knob6|Post HighCut|Knob6|20.0|644.4|20000.0|20000.0",
        "knob7|Dry/Wet|Knob7|0.0|50.0|100.0|100.0",
        "knob8|Output Gain|Knob8|-81.0|-40.5|0.0|-10.0",
        "AttacK power|AttacK Power|Attack Power|Off|On|On|On",
        "poweR power|Main Power|poweR Power|Off|On|On|On",
        "phasE power|Phase on/off|phasE Power|Off|On|On|Off",
        "TypeA power|Type I |TypeA Power|Off|On|On|On",
        "TypeB power|Type II |TypeB Power|Off|On|On|Off",
        "TypeC power|Type III |TypeC Power|Off|On|On|Off",
        "TypeD power|Type IV |TypeD Power|Off|On|On|Off",
        "os|OverSampling|Oversampling Factor|off|4x|8x|off",
    };

    juce::StringArray published;

    for (auto* parameter : processor->getParameters())
    {
        juce::StringArray fields { dynamic_cast<juce::RangedAudioParameter&> (*parameter).paramID,
                                   parameter->getName (100), parameter->getLabel() };

        // The processor is untouched, so its current value is the default. The other positions are
        // normalised, and a switch at 0.5 already reads On.
        for (const auto position : { 0.0f, 0.5f, 1.0f, parameter->getValue() })
            fields.add (parameter->getText (position, 100));

        published.add (fields.joinIntoString ("|"));
    }

    EXPECT_EQ (published.joinIntoString ("\n"), expected.joinIntoString ("\n"));
}

TEST_F (Processor, AcceptsMonoToMonoAndStereoToStereoOnly)
{
    for (const auto inputs : { 0, 1, 2, 6 })
    {
        for (const auto outputs : { 0, 1, 2, 6 })
        {
            const juce::AudioProcessor::BusesLayout layout { { juce::AudioChannelSet::canonicalChannelSet (inputs) },
                                                             { juce::AudioChannelSet::canonicalChannelSet (outputs) } };

            EXPECT_EQ (processor->isBusesLayoutSupported (layout), inputs == outputs && (inputs == 1 || inputs == 2));
        }
    }

    // A layout without any bus has to be refused too.
    EXPECT_FALSE (processor->isBusesLayoutSupported ({}));
}

TEST_F (Processor, ReportsItsLatencyTruncated)
{
    // The filters take 0, 3.14, 4.43 and 4.95 samples.
    for (float index = 0; const auto latency : { 0, 3, 4, 4 })
    {
        // The index runs through all four choices. It changes before prepare(), which has to
        // report the new latency itself; 4.95 becomes 4, not 5.
        set ({ { ParameterId::oversampling, index++ } });
        prepare (*processor);
        EXPECT_EQ (processor->getLatencySamples(), latency);
    }
}

TEST_F (Processor, ReportsANewLatencyFromTheMessageThread)
{
    prepare (*processor);

    onAnotherThread (
        [this]
        {
            set ({ { ParameterId::oversampling, 2 } });
            render (*processor, hits (0.01));
        });

    // Rendering on the other thread has noticed the new factor, but the host is not told from
    // there. The number changes only once the message loop runs here.
    EXPECT_EQ (processor->getLatencySamples(), 0);
    EXPECT_TRUE (eventually ([this] { return processor->getLatencySamples() == 4; }));
}

TEST (Needle, FollowsItsCurveWithinZeroAndOne)
{
    // The curve passes 1 just above x = 1 and falls below 0 further on, so 1.05 and 2 test the two
    // limits. 0.7419 is also what the needle shows in the signal chain tests when nothing keys.
    for (const auto& [x, needle] :
         { std::pair { 0.0, 2.65126e-4 }, { 0.7807284, 0.7419 }, { 1, 0.99942 }, { 1.05, 1 }, { 2, 0 } })
        EXPECT_NEAR (GuipluginAudioProcessor::needleFromGainReduction (x), needle, 5e-5) << x;
}
} // namespace mirewold::test
