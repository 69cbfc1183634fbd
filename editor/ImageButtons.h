#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace mirewold
{
/** A push button drawn from a two-frame image: the top frame, or the bottom one while it is held down. It draws into
    the upper half of its area only, but takes clicks in all of it.
*/
class VivivIdarodeSimpleButton final : public juce::Button
{
public:
    explicit VivivIdarodeSimpleButton (const juce::String& name) : Button (name) {}

    void paintButton (juce::Graphics& g, bool isHighlighted, bool isDown) override;

    juce::Image image;
};

/** A switch drawn from a two-frame image: the top frame while it is off, the bottom one while it is on. */
class Retrotogglebutton final : public juce::ToggleButton
{
public:
    explicit Retrotogglebutton (const juce::String& name) : ToggleButton (name) {}

    void paintButton (juce::Graphics& g, bool isHighlighted, bool isDown) override;

    juce::Image image;
};
} // namespace mirewold
