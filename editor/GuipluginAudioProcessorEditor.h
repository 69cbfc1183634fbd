/*
 * Declares the editor that ties the processor's parameters, presets and gain reduction reading to
 * on-screen controls. Members are built from top to bottom and destroyed in reverse, and several
 * depend on that order, so moving a declaration can leave one using another that does not exist
 * yet or any more.
 */
#pragma once

#include "editor/FilmStripComponent.h"
#include "editor/ImageButtons.h"
#include "editor/KnobLookAndFeels.h"
#include "editor/PresetLookAndFeel.h"
#include "presets/PresetBox.h"
#include "processor/GuipluginAudioProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace mirewold
{
/** The plug-in's window. Its controls keep their design rectangles and are scaled as one, by a ratio that a settings
    file remembers for the next window. Message thread only.
*/
class GuipluginAudioProcessorEditor final : public juce::AudioProcessorEditor
{
public:
    explicit GuipluginAudioProcessorEditor (GuipluginAudioProcessor& owner);
    ~GuipluginAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    using State = juce::AudioProcessorValueTreeState;

    void addKnobs();
    void addIndicator();
    void addPresetBar();
    void addToggles();
    void addOversamplingBox();
    void attachControls();
    void restoreSize();

    juce::Image backgroundImage;
    // Must stay above presetBox and gainReductionLed, whose initialisers read it.
    GuipluginAudioProcessor& audioProcessor;
    PresetBox presetBox { *audioProcessor.getPresetManager() };

    // The looks are held by value above the knobs, so they outlive the sliders that point to them.
    CustomLookAndFeel customLookAndFeel;
    CustomLookAndFeelb customLookAndFeelb;
    CustomLookAndFeel2 customLookAndFeel2;
    CustomLookAndFeel2b customLookAndFeel2b;
    CustomLookAndFeel2c customLookAndFeel2c;
    CustomLookAndFeel2d customLookAndFeel2d;
    CustomLookAndFeel3 customLookAndFeel3;
    PresetLookAndFeel presetLookAndFeel;

    VivivIdarodeSimpleButton saveButton { "Save Button" }, deleteButton { "Delete Button" };
    VivivIdarodeSimpleButton previousButton { "Previous Preset Button" }, nextButton { "Next Preset Button" };
    Retrotogglebutton attackButton { "AttacK Button" }, powerButton { "poweR Button" }, phaseButton { "phasE Button" };
    Retrotogglebutton typeAButton { "TypeA Button" }, typeBButton { "TypeB Button" };
    Retrotogglebutton typeCButton { "TypeC Button" }, typeDButton { "TypeD Button" };
    juce::ComboBox oversamplingBox;
    // Empty until addKnobs runs. The index is the slot that ties a knob to its parameter and its
    // rectangle.
    std::array<std::unique_ptr<juce::Slider>, 8> knobSliders;

    // After the controls, so that they let go before the controls are destroyed.
    std::array<std::unique_ptr<State::SliderAttachment>, 8> sliderAttachments;
    // One for each toggle: attack, power, phase and the four Types.
    std::array<std::unique_ptr<State::ButtonAttachment>, 7> buttonAttachments;
    std::unique_ptr<State::ComboBoxAttachment> oversamplingAttachment;

    // Reads an atomic that belongs to the processor, so the processor must outlive the editor.
    FilmStripComponent gainReductionLed { &audioProcessor.gainReductionNeedle, 1.0f };
    juce::ApplicationProperties applicationProperties;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GuipluginAudioProcessorEditor)
};
} // namespace mirewold
