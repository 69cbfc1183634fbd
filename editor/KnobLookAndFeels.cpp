#include "editor/KnobLookAndFeels.h"

namespace mirewold
{
KnobLookAndFeel::KnobLookAndFeel (const Design& knobDesign)
    : design (knobDesign),
      knobStrip (juce::ImageCache::getFromMemory (design.png, design.pngSize))
{
}

// The slider's own proportion goes unused: the strips and the panel's scales are painted for the taper.
void KnobLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float, float, float,
                                        juce::Slider& slider)
{
    if (knobStrip.isNull())
        return;

    const auto frame = knobFrameFor (design.taper, slider.getValue(), slider.getMinimum(), slider.getMaximum());
    g.drawImage (knobStrip, x, y, width, height, 0, frame * design.frameHeight, design.frameWidth, design.frameHeight);
}
} // namespace mirewold
