#pragma once

#include "engine/CompressorUnit.h"
#include "presets/ProcessorPresetManager.h"
#include "processor/LatencyReporter.h"
#include "processor/OversamplerSet.h"
#include "processor/Parameters.h"
#include "processor/StateKeeper.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

namespace mirewold
{
/** The plug-in, one per insert: it owns the parameters, the presets and the signal chain.

    The host never prepares and processes at the same time, so the chain needs no lock. All that the audio thread
    shares with the others is the parameters' atomic values and gainReductionNeedle.
*/
class GuipluginAudioProcessor final : public juce::AudioProcessor
{
public:
    GuipluginAudioProcessor();

    const juce::String getName() const override { return JucePlugin_Name; }

    void prepareToPlay (double sampleRate, int maximumBlockSize) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;

    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout& layout) const override;

    juce::AudioProcessorValueTreeState* getValueTreeState() { return valueTreeState.get(); }
    ProcessorPresetManager* getPresetManager() { return presetManager.get(); }
    StateKeeper& getStateKeeper() { return stateKeeper; }

    static juce::File getPresetFolder();

    /** Where the indicator stands, from 0 to 1, for a linear gain. */
    static float needleFromGainReduction (double x);

    /** Published after every block while Main Power is on: about 0.74 at rest, and less the harder it compresses. */
    std::atomic<float> gainReductionNeedle { 0.0f };

    const juce::StringArray oversamplingChoices { "off", "2x", "4x", "8x" };

private:
    using Block = juce::dsp::AudioBlock<float>;
    using Filter = juce::dsp::IIR::Filter<float>;

    juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout() const;

    // The chain's preparation and stages, in SignalChain.cpp.
    std::array<Filter*, 8> allFilters();
    size_t getSliceLength() const;
    void buildOversamplers();
    void swapOversamplers (OversamplerSet& other);
    void selectOversampling (int index);

    void updateGains (const ChainSettings&);
    void updateCompressor (const ChainSettings&);
    void updateFilters (const ChainSettings&);
    void processSlice (Block slice, const ChainSettings&);
    void compress (Block wet, const float* key, float keyScale);
    void publishNeedle();

    CompressorUnit<float> compressor;

    Filter preHiCutLeft, preHiCutRight, preLoCutLeft, preLoCutRight;
    Filter postHighCutLeft, postHighCutRight, postLoCutLeft, postLoCutRight;
    juce::dsp::LadderFilter<float> sidechainHighPass;

    const std::unique_ptr<juce::AudioProcessorValueTreeState> valueTreeState;
    const ChainSettingsReader settingsReader { *valueTreeState };
    LatencyReporter latencyReporter { *this, settingsReader };
    StateKeeper stateKeeper { *valueTreeState };
    std::unique_ptr<ProcessorPresetManager> presetManager;

    int currentOversamplingIndex = -1;
    int preparedBlockSize = 0;
    size_t preparedChannels = 0;
    double preparedSampleRate = 0.0;

    std::unique_ptr<Oversampler> mainOversampler, sidechainOversampler, dryOversampler;

    /** Those of the other factors wait here, so that a change of factor allocates nothing. */
    std::array<OversamplerSet, numOversamplingFactors> idleOversamplers;

    juce::dsp::Gain<float> inputGain, outputGain, dryGain, wetGain;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GuipluginAudioProcessor)
};
} // namespace mirewold

/** The factory through which every plug-in format makes its processors. The caller owns the result. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();
