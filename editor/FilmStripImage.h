#pragma once

#include <juce_graphics/juce_graphics.h>

namespace mirewold
{
/** An image of equal frames stacked from top to bottom. A frame is stretched to fill the area it is drawn into;
    with no image or no frames, nothing is drawn.
*/
class FilmStripImage
{
public:
    FilmStripImage() = default;
    FilmStripImage (juce::Image strip, int frameCount) { setImage (std::move (strip), frameCount); }

    void setImage (juce::Image strip, int frameCount);
    int getNumFrames() const { return numFrames; }

    /** The caller keeps the index within the strip. */
    void drawFrame (int index, juce::Graphics& g, juce::Rectangle<int> area) const;

    /** Draws the nearest frame: the first for 0 or less, the last for 1 or more. */
    void drawFrameAtProportion (float proportion, juce::Graphics& g, juce::Rectangle<int> area) const;

private:
    juce::Image image;
    int numFrames = 0;
};
} // namespace mirewold
