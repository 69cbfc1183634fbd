/*
 * Sets up the plug-in's parameter tree and preset manager, and answers the host's calls about
 * channel layouts, saved state and the editor. Saved state passes straight to the state keeper,
 * which works on the same tree as the preset manager and the settings reader. The one calculation
 * here turns a linear gain into an indicator position.
 */
#include "processor/GuipluginAudioProcessor.h"

#include "editor/GuipluginAudioProcessorEditor.h"

namespace mirewold
{
// Stored projects and presets rely on these, whatever the product comes to be called.
constexpr auto stateTreeType = "MirewoldV2";
constexpr auto presetFolderPath = "Orvalen/Presets/MirewoldV2/";
constexpr auto presetFileExtension = ".rcp";

GuipluginAudioProcessor::GuipluginAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo())),
      valueTreeState (
          std::make_unique<juce::AudioProcessorValueTreeState> (*this, nullptr, stateTreeType, createParameterLayout()))
{
    // Last of all, because it may write the default preset from this processor's state.
    presetManager =
        std::make_unique<ProcessorPresetManager> (*this, *valueTreeState, getPresetFolder(), presetFileExtension);
}

juce::AudioProcessorValueTreeState::ParameterLayout GuipluginAudioProcessor::createParameterLayout() const
{
    // Runs while valueTreeState is being initialised, so oversamplingChoices must stay declared
    // before it in the class.
    return makeParameters (oversamplingChoices);
}

juce::File GuipluginAudioProcessor::getPresetFolder()
{
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory).getChildFile (presetFolderPath);
}

bool GuipluginAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    // Mono to mono and stereo to stereo pass, while mono to stereo is refused.
    const auto output = layout.getMainOutputChannelSet();

    return (output == juce::AudioChannelSet::mono() || output == juce::AudioChannelSet::stereo())
           && layout.getMainInputChannelSet() == output;
}

juce::AudioProcessorEditor* GuipluginAudioProcessor::createEditor()
{
    return new GuipluginAudioProcessorEditor (*this);
}

void GuipluginAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    stateKeeper.save (destination);
}

void GuipluginAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // A negative size would become a huge one in the cast below, so it is dropped here along with
    // null and empty data.
    if (data != nullptr && sizeInBytes > 0)
        stateKeeper.restore (data, static_cast<size_t> (sizeInBytes));
}

float GuipluginAudioProcessor::needleFromGainReduction (double x)
{
    // A fifth-degree polynomial in nested form: 0.5 gives about 0.395, and 1 gives about 0.9994.
    const auto position =
        2.65126e-4 + x * (0.3941142 + x * (1.47376 + x * (-2.784559 + x * (3.744436 + x * -1.828593))));

    return static_cast<float> (std::clamp (position, 0.0, 1.0));
}
} // namespace mirewold

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new mirewold::GuipluginAudioProcessor();
}
