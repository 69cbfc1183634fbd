#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace mirewold
{
// Hosts and presets store these IDs: never respell them.
namespace ParameterId
{
inline constexpr auto crust = "knob1";
inline constexpr auto smash = "knob2";
inline constexpr auto preLoCut = "knob3";
inline constexpr auto preHiCut = "knob4";
inline constexpr auto postLoCut = "knob5";
inline constexpr auto postHighCut = "knob6";
inline constexpr auto dryWet = "knob7";
inline constexpr auto outputGain = "knob8";
inline constexpr auto attack = "AttacK power";
inline constexpr auto power = "poweR power";
inline constexpr auto phase = "phasE power";
inline constexpr auto typeA = "TypeA power";
inline constexpr auto typeB = "TypeB power";
inline constexpr auto typeC = "TypeC power";
inline constexpr auto typeD = "TypeD power";
inline constexpr auto oversampling = "os";
} // namespace ParameterId

/** The sixteen parameters, in the order that the host sees. */
juce::AudioProcessorValueTreeState::ParameterLayout makeParameters (const juce::StringArray& oversamplingChoices);

/** The plain values that hold for one block. Type I is absent: it is the sound without the other three. */
struct ChainSettings
{
    int oversamplingIndex;
    bool attackOn, powerOn, phaseInverted, typeBOn, typeCOn, typeDOn;
    float crustDb, smash, preHiCutHz, preLoCutHz, postHighCutHz, postLoCutHz, wetPercent, outputGainDb;
};

/** Reads the parameters on any thread, without looking up their IDs each time. */
class ChainSettingsReader
{
public:
    explicit ChainSettingsReader (const juce::AudioProcessorValueTreeState& stateToRead) : state (stateToRead) {}

    ChainSettings read() const;
    int readOversamplingIndex() const { return juce::roundToInt (oversampling.load()); }

private:
    using Source = const std::atomic<float>&;

    Source find (const char* id) const { return *state.getRawParameterValue (id); }

    const juce::AudioProcessorValueTreeState& state;

    Source oversampling = find (ParameterId::oversampling);
    Source attack = find (ParameterId::attack);
    Source power = find (ParameterId::power);
    Source phase = find (ParameterId::phase);
    Source typeB = find (ParameterId::typeB);
    Source typeC = find (ParameterId::typeC);
    Source typeD = find (ParameterId::typeD);
    Source crust = find (ParameterId::crust);
    Source smash = find (ParameterId::smash);
    Source preHiCut = find (ParameterId::preHiCut);
    Source preLoCut = find (ParameterId::preLoCut);
    Source postHighCut = find (ParameterId::postHighCut);
    Source postLoCut = find (ParameterId::postLoCut);
    Source dryWet = find (ParameterId::dryWet);
    Source outputGain = find (ParameterId::outputGain);
};
} // namespace mirewold
