/*
 * Lays out the strips and, on its own timer, switches each channel's clip indicator. The strips
 * read their levels themselves.
 */
#include "editor/MeterComponent.h"

namespace mirewold
{
MeterComponent::MeterComponent (const std::atomic<float>* firstPair, const std::atomic<float>* secondPair)
    : firstLevels (firstPair),
      secondLevels (secondPair)
{
    addAndMakeVisible (firstBrightStrip);
    addAndMakeVisible (secondBrightStrip);
    startTimerHz (FilmStripComponent::refreshRateHz);
}

void MeterComponent::resized()
{
    firstClipImage.setBounds (0, 0, 4, 2);
    secondClipImage.setBounds (8, 0, 4, 2);
    firstDimStrip.setBounds (0, 0, 296, 50);
    secondDimStrip.setBounds (8, 7, 4, 140);
    firstBrightStrip.setBounds (0, 0, 296, 50);
    secondBrightStrip.setBounds (643, 0, 296, 50);
}

void MeterComponent::timerCallback()
{
    // A level of exactly 1 is not a clip. Nothing is held: an indicator goes out at the first tick
    // that finds both levels at 1 or below.
    const auto clips = [] (const std::atomic<float>* levels) { return levels[0] > 1.0f || levels[1] > 1.0f; };

    firstClipImage.setVisible (clips (firstLevels));
    secondClipImage.setVisible (clips (secondLevels));
}
} // namespace mirewold
