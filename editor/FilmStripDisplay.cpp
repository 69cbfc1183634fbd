/*
 * Reads the value at each paint and snaps it into the range first, so 1.3 shows the last frame.
 */
#include "editor/FilmStripDisplay.h"

namespace mirewold
{
FilmStripDisplay::FilmStripDisplay (juce::Image image, int numFrames) : filmStrip (std::move (image), numFrames)
{
    value.addListener (this);
}

void FilmStripDisplay::paint (juce::Graphics& g)
{
    const auto proportion = range.convertTo0to1 (range.snapToLegalValue (value.getValue()));
    filmStrip.drawFrameAtProportion (proportion, g, getLocalBounds());
}
} // namespace mirewold
