/*
 * Cuts one frame out of the strip, by index or by proportion, and stretches it into the given
 * area.
 */
#include "editor/FilmStripImage.h"

namespace mirewold
{
void FilmStripImage::setImage (juce::Image strip, int frameCount)
{
    image = std::move (strip);
    numFrames = frameCount;
}

void FilmStripImage::drawFrame (int index, juce::Graphics& g, juce::Rectangle<int> area) const
{
    if (image.isNull() || numFrames == 0)
        return;

    const auto frameHeight = image.getHeight() / numFrames;

    g.drawImage (image, area.getX(), area.getY(), area.getWidth(), area.getHeight(), 0, index * frameHeight,
                 image.getWidth(), frameHeight);
}

void FilmStripImage::drawFrameAtProportion (float proportion, juce::Graphics& g, juce::Rectangle<int> area) const
{
    // The comparison is false for NaN, which therefore gives the first frame. With 129 frames, 0.5
    // becomes 128 * 0.5, frame 64.
    const auto position = proportion > 0.0f ? std::min (proportion, 1.0f) : 0.0f;
    drawFrame (juce::roundToInt (static_cast<float> (numFrames - 1) * position), g, area);
}
} // namespace mirewold
