/*
 * Picks the frame at paint time from a fresh read of the atomic value. The timer starts in
 * setImage, so a component without a strip costs no periodic repaints.
 */
#include "editor/FilmStripComponent.h"

#include "editor/FilmStripImage.h"

namespace mirewold
{
FilmStripComponent::FilmStripComponent (const std::atomic<float>* source, float frameOpacity)
    : valueSource (source),
      opacity (frameOpacity)
{
}

void FilmStripComponent::setImage (juce::Image strip, int frameCount)
{
    image = std::move (strip);
    numFrames = frameCount;
    startTimerHz (refreshRateHz);
}

void FilmStripComponent::paint (juce::Graphics& g)
{
    g.setOpacity (opacity);
    FilmStripImage (image, numFrames).drawFrameAtProportion (valueSource->load(), g, getLocalBounds());
}
} // namespace mirewold
