#pragma once

#include "editor/FilmStripImage.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace mirewold
{
/** Shows the frame for a juce::Value from 0 to 1, and repaints when it changes. Message thread only. */
class FilmStripDisplay final : public juce::Component, public juce::Value::Listener
{
public:
    FilmStripDisplay (juce::Image image, int numFrames);

    void paint (juce::Graphics& g) override;
    void valueChanged (juce::Value&) override { repaint(); }

    juce::Value value;

private:
    const juce::NormalisableRange<float> range { 0.0f, 1.0f };
    FilmStripImage filmStrip;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilmStripDisplay)
};
} // namespace mirewold
