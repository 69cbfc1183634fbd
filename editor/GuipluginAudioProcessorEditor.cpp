/*
 * Builds the window's controls, binds them to the processor's parameters and scales them with the
 * window. The constructor creates the controls, attaches them and then restores the size. Knobs
 * and parameters are matched by slot number alone, so the tables in addKnobs, attachControls and
 * resized have to agree. Each resize derives one ratio from the width, stores it in the settings
 * and applies it to the controls, and the next window starts from the stored ratio.
 */
#include "editor/GuipluginAudioProcessorEditor.h"

#include "editor/Layout.h"
#include "processor/Parameters.h"
#include "resources/BinaryData.h"

namespace mirewold
{
namespace
{
using namespace BinaryData;
using layout::designHeight;
using layout::designWidth;

constexpr auto sizeRatioKey = "sizeRatio";
constexpr double defaultRatio = 0.75, smallestRatio = 0.5, largestRatio = 1.5;

constexpr int typeRadioGroup = 42;
constexpr int popupTimeoutMs = 2000;

juce::Image picture (const char* png, int size)
{
    return juce::ImageCache::getFromMemory (png, size);
}

juce::PropertiesFile::Options settingsOptions()
{
    juce::PropertiesFile::Options options;
    options.applicationName = JucePlugin_Name;
    options.filenameSuffix = "settings";
    options.osxLibrarySubFolder = "Application Support";
    return options;
}

/** Anyone can edit the settings file, so it may hold anything. */
double readSizeRatio (const juce::PropertySet* settings)
{
    const auto stored = settings != nullptr ? settings->getDoubleValue (sizeRatioKey, defaultRatio) : defaultRatio;
    return std::isfinite (stored) && stored > 0.0 ? std::clamp (stored, smallestRatio, largestRatio) : defaultRatio;
}

// Rounded, because the ratio is stored in single precision: truncating would lose a pixel at each reopening.
int widthAt (double ratio)
{
    return juce::roundToInt (designWidth * ratio);
}

// Rounded up, because the VST3 wrapper narrows a window that is even a fraction too low for its width.
int heightAt (double ratio)
{
    // Adding designWidth - 1 makes the integer division round up: a width of 826 needs 333.4 and
    // gets 334, while 825 needs exactly 333 and keeps it.
    return (widthAt (ratio) * designHeight + designWidth - 1) / designWidth;
}
} // namespace

GuipluginAudioProcessorEditor::GuipluginAudioProcessorEditor (GuipluginAudioProcessor& owner)
    : AudioProcessorEditor (&owner),
      audioProcessor (owner)
{
    addKnobs();
    addIndicator();
    addPresetBar();
    addToggles();
    addOversamplingBox();

    // The attachments dereference the knobs and select an item in the oversampling box, so both
    // must be complete by now.
    attachControls();
    // Last, because setSize calls resized, which dereferences each knob slot.
    restoreSize();
}

GuipluginAudioProcessorEditor::~GuipluginAudioProcessorEditor()
{
    for (auto& knob : knobSliders)
        knob->setLookAndFeel (nullptr);

    // presetBox is declared before presetLookAndFeel and so is destroyed after it. It has to let
    // go here, while the look still exists.
    for (auto* box : std::array<juce::ComboBox*, 2> { &oversamplingBox, &presetBox })
        box->setLookAndFeel (nullptr);
}

void GuipluginAudioProcessorEditor::addKnobs()
{
    const struct
    {
        // Counts from 1, and the rows are not in order: number 6 takes customLookAndFeel2c and
        // number 5 takes customLookAndFeel2d.
        size_t number;
        juce::LookAndFeel& look;
        juce::String popupSuffix;
    } knobs[] {
        { 1, customLookAndFeel, {} },       { 2, customLookAndFeelb, {} },      { 3, customLookAndFeel2, " Hz" },
        { 4, customLookAndFeel2b, " Hz " }, { 6, customLookAndFeel2c, " Hz " }, { 5, customLookAndFeel2d, " Hz " },
        { 7, customLookAndFeel3, " %" },    { 8, customLookAndFeel3, " dB" },
    };

    for (const auto& [number, look, popupSuffix] : knobs)
    {
        // Number n goes to slot n - 1, and the slot decides the parameter. Number 5 is slot 4,
        // which attachControls binds to postLoCut.
        auto& knob = knobSliders[number - 1];
        knob = std::make_unique<juce::Slider> ("Knob" + juce::String (number));

        addAndMakeVisible (*knob);
        knob->setSliderStyle (juce::Slider::RotaryVerticalDrag);
        knob->setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        knob->setLookAndFeel (&look);

        // The knobs have no text box, so one without a suffix, such as number 1, never shows its
        // value as a number.
        if (popupSuffix.isNotEmpty())
        {
            knob->setPopupDisplayEnabled (true, false, this, popupTimeoutMs);
            knob->setTextValueSuffix (popupSuffix);
        }
    }
}

void GuipluginAudioProcessorEditor::addIndicator()
{
    // This also starts the indicator's repaint timer.
    gainReductionLed.setImage (picture (LEDBig_png, LEDBig_pngSize), filmStripFrames);
    addAndMakeVisible (gainReductionLed);
}

void GuipluginAudioProcessorEditor::addPresetBar()
{
    addAndMakeVisible (presetBox);
    presetBox.setLookAndFeel (&presetLookAndFeel);

    const struct
    {
        VivivIdarodeSimpleButton& button;
        juce::Image image;
        void (PresetBox::*action)();
    } rows[] {
        { saveButton, picture (P_Save_png, P_Save_pngSize), &PresetBox::saveCurrentPreset },
        { deleteButton, picture (P_Reset_png, P_Reset_pngSize), &PresetBox::deleteSelectedPreset },
        { previousButton, picture (P_Up_png, P_Up_pngSize), &PresetBox::selectPreviousPreset },
        { nextButton, picture (P_Down_png, P_Down_pngSize), &PresetBox::selectNextPreset },
    };

    for (const auto& row : rows)
    {
        row.button.image = row.image;
        // Copies the member pointer out of the row, because the table is gone by the time a click
        // arrives.
        row.button.onClick = [this, action = row.action] { (presetBox.*action)(); };
        addAndMakeVisible (row.button);
    }
}

void GuipluginAudioProcessorEditor::addToggles()
{
    const struct
    {
        Retrotogglebutton& button;
        juce::Image image;
        // 0 means no group, so attack, power and phase switch independently. The four Types share
        // a group, in which turning one on turns the others off.
        int radioGroup = 0;
    } rows[] {
        { attackButton, picture (ATK_png, ATK_pngSize) },
        { powerButton, picture (Power_png, Power_pngSize) },
        { phaseButton, picture (Phase_png, Phase_pngSize) },
        { typeAButton, picture (Type1_png, Type1_pngSize), typeRadioGroup },
        { typeBButton, picture (Type2_png, Type2_pngSize), typeRadioGroup },
        { typeCButton, picture (Type3_png, Type3_pngSize), typeRadioGroup },
        { typeDButton, picture (Type4_png, Type4_pngSize), typeRadioGroup },
    };

    for (const auto& row : rows)
    {
        row.button.image = row.image;
        row.button.setRadioGroupId (row.radioGroup);
        addAndMakeVisible (row.button);
    }
}

void GuipluginAudioProcessorEditor::addOversamplingBox()
{
    // Item ids start at 1 because a juce::ComboBox reserves 0 for "nothing selected".
    oversamplingBox.addItemList (audioProcessor.oversamplingChoices, 1);
    addAndMakeVisible (oversamplingBox);
    oversamplingBox.setLookAndFeel (&presetLookAndFeel);
}

void GuipluginAudioProcessorEditor::attachControls()
{
    using namespace ParameterId;
    auto& state = *audioProcessor.getValueTreeState();

    // In slot order. A parameter moved here also needs its knob's row in addKnobs and its
    // rectangle in resized moved.
    const std::array knobIds { crust, smash, preLoCut, preHiCut, postLoCut, postHighCut, dryWet, outputGain };

    for (size_t i = 0; i < knobIds.size(); ++i)
        sliderAttachments[i] = std::make_unique<State::SliderAttachment> (state, knobIds[i], *knobSliders[i]);

    // The order of the Types matters: if several are on, the last one attached turns the others off.
    const std::pair<const char*, juce::Button&> toggles[] {
        { attack, attackButton }, { power, powerButton }, { phase, phaseButton }, { typeA, typeAButton },
        { typeB, typeBButton },   { typeC, typeCButton }, { typeD, typeDButton },
    };

    for (size_t i = 0; i < std::size (toggles); ++i)
        buttonAttachments[i] = std::make_unique<State::ButtonAttachment> (state, toggles[i].first, toggles[i].second);

    oversamplingAttachment = std::make_unique<State::ComboBoxAttachment> (state, oversampling, oversamplingBox);
}

void GuipluginAudioProcessorEditor::restoreSize()
{
    applicationProperties.setStorageParameters (settingsOptions());

    if (auto* limits = getConstrainer())
    {
        limits->setFixedAspectRatio (static_cast<double> (designWidth) / designHeight);
        // With the ratios above, the window goes from 550 by 222 to 1650 by 666.
        limits->setSizeLimits (widthAt (smallestRatio), heightAt (smallestRatio), widthAt (largestRatio),
                               heightAt (largestRatio));
    }

    // Read before setSize, because resized overwrites the stored ratio with the current one. The
    // argument true lets the user's settings stand in where the common ones are read-only.
    const auto ratio = readSizeRatio (applicationProperties.getCommonSettings (true));

    setResizable (true, true);
    setSize (widthAt (ratio), heightAt (ratio));
}

void GuipluginAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff323e44));
    g.setColour (juce::Colours::black);

    // Comes from the image cache, so a repaint does not decode the PNG again. Keeping a reference
    // in the member stops the cache from dropping the picture while the window is open.
    backgroundImage = picture (Mirewold_BG_png, Mirewold_BG_pngSize);
    // The source rectangle is in picture pixels: the top left 1100 by 444 of the picture are
    // stretched over the whole window.
    g.drawImage (backgroundImage, 0, 0, getWidth(), getHeight(), 0, 0, designWidth, designHeight);
}

void GuipluginAudioProcessorEditor::resized()
{
    // The width alone sets the scale, as the constrainer keeps the height in proportion: 825 /
    // 1100 gives 0.75.
    const auto ratio = static_cast<float> (getWidth()) / designWidth;

    if (auto* settings = applicationProperties.getCommonSettings (true))
        settings->setValue (sizeRatioKey, static_cast<double> (ratio));

    // Pairs each control with its rectangle. Slot 5 is postHighCut and slot 4 is postLoCut, as in
    // attachControls.
    const std::pair<juce::Component&, layout::Area> placements[] {
        { *knobSliders[0], layout::crust },
        { *knobSliders[1], layout::smash },
        { *knobSliders[2], layout::preLoCut },
        { *knobSliders[3], layout::preHiCut },
        { *knobSliders[5], layout::postHighCut },
        { *knobSliders[4], layout::postLoCut },
        { *knobSliders[6], layout::dryWet },
        { *knobSliders[7], layout::outputGain },
        { presetBox, layout::presetBox },
        { saveButton, layout::savePreset },
        { deleteButton, layout::deletePreset },
        { previousButton, layout::previousPreset },
        { nextButton, layout::nextPreset },
        { attackButton, layout::attack },
        { powerButton, layout::power },
        { phaseButton, layout::phase },
        { typeAButton, layout::typeA },
        { typeBButton, layout::typeB },
        { typeCButton, layout::typeC },
        { typeDButton, layout::typeD },
        { gainReductionLed, layout::gainReductionLed },
        { oversamplingBox, layout::oversamplingBox },
    };

    for (const auto& [control, area] : placements)
    {
        // The bounds stay in design units and the transform does the scaling, position included.
        // At 0.75, the crust knob at x 260, 182 wide, appears at x 195, 136.5 wide.
        control.setBounds (area.x, area.y, area.width, area.height);
        control.setTransform (juce::AffineTransform::scale (ratio));
    }
}
} // namespace mirewold
