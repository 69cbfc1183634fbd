/*
 * Describes the parameters in two constant tables, turns them into the layout from which the state
 * tree is built, and reads the live values back as one plain struct for the signal chain. The
 * order of the rows carries through to the host: knobs first, then switches, and the oversampling
 * choice last. Knob values reach the chain unscaled, so a changed range here changes what the
 * chain receives.
 */
#include "processor/Parameters.h"

namespace mirewold
{
namespace
{
struct Knob
{
    const char *id, *name, *label;
    float start, end, interval, skew, defaultValue;
};

struct Switch
{
    const char *id, *name, *label;
    bool defaultValue;
};

// Rows fill Knob by position. A skew of 1 spreads the range evenly, while 0.2 gives the low values
// more travel: the midpoint of Post LoCut is 20 + 19980 * 0.5^5, about 644, instead of 10010.
constexpr Knob knobs[] {
    { ParameterId::crust, "Crust", "Knob1", -24, 10, 0.1f, 1, 0 },
    { ParameterId::smash, "Smash", "Knob2", 0, 25, 0.0001f, 1, 0 },
    { ParameterId::preLoCut, "Pre LoCut", "Knob3", 20, 200, 0.1f, 1, 20 },
    { ParameterId::preHiCut, "Pre HiCut", "Knob4", 10000, 20000, 0.1f, 1, 20000 },
    { ParameterId::postLoCut, "Post LoCut", "Knob5", 20, 20000, 0.1f, 0.2f, 20 },
    { ParameterId::postHighCut, "Post HighCut", "Knob6", 20, 20000, 0.1f, 0.2f, 20000 },
    { ParameterId::dryWet, "Dry/Wet", "Knob7", 0, 100, 0.1f, 1, 100 },
    { ParameterId::outputGain, "Output Gain", "Knob8", -81, 0, 0.1f, 1, -10 },
};

// The trailing blanks are part of the Types' names.
constexpr Switch switches[] {
    { ParameterId::attack, "AttacK Power", "Attack Power", true },
    { ParameterId::power, "Main Power", "poweR Power", true },
    { ParameterId::phase, "Phase on/off", "phasE Power", false },
    { ParameterId::typeA, "Type I ", "TypeA Power", true },
    { ParameterId::typeB, "Type II ", "TypeB Power", false },
    { ParameterId::typeC, "Type III ", "TypeC Power", false },
    { ParameterId::typeD, "Type IV ", "TypeD Power", false },
};
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout makeParameters (const juce::StringArray& oversamplingChoices)
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;

    for (const auto& knob : knobs)
        layout.add (std::make_unique<juce::AudioParameterFloat> (
            knob.id, knob.name, juce::NormalisableRange<float> (knob.start, knob.end, knob.interval, knob.skew),
            knob.defaultValue, juce::AudioParameterFloatAttributes().withLabel (knob.label)));

    for (const auto& toggle : switches)
        layout.add (
            std::make_unique<juce::AudioParameterBool> (toggle.id, toggle.name, toggle.defaultValue,
                                                        juce::AudioParameterBoolAttributes().withLabel (toggle.label)));

    // The parameter's raw value is an index into the choices, which the oversamplers take as a
    // power of two: 3 selects 8x. The choices must therefore keep that order.
    layout.add (std::make_unique<juce::AudioParameterChoice> (
        ParameterId::oversampling, "OverSampling", oversamplingChoices, 0,
        juce::AudioParameterChoiceAttributes().withLabel ("Oversampling Factor")));

    return layout;
}

ChainSettings ChainSettingsReader::read() const
{
    // Each value is loaded atomically by itself, so a change arriving midway can leave old and new
    // values side by side until the next read.
    return { .oversamplingIndex = readOversamplingIndex(),
             .attackOn = attack != 0.0f,
             .powerOn = power != 0.0f,
             .phaseInverted = phase != 0.0f,
             .typeBOn = typeB != 0.0f,
             .typeCOn = typeC != 0.0f,
             .typeDOn = typeD != 0.0f,
             .crustDb = crust,
             .smash = smash,
             .preHiCutHz = preHiCut,
             .preLoCutHz = preLoCut,
             .postHighCutHz = postHighCut,
             .postLoCutHz = postLoCut,
             .wetPercent = dryWet,
             .outputGainDb = outputGain };
}
} // namespace mirewold
