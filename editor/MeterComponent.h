#pragma once

#include "editor/FilmStripComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace mirewold
{
/** A level meter for two channels, each with a pair of levels that another thread publishes and that outlive the
    meter. Its strips and clip indicators draw nothing until the owner gives them images; only the bright strips are
    its children.
*/
class MeterComponent final : public juce::Component, public juce::Timer
{
    const std::atomic<float>* const firstLevels;
    const std::atomic<float>* const secondLevels;

public:
    MeterComponent (const std::atomic<float>* firstPair, const std::atomic<float>* secondPair);

    void resized() override;
    void timerCallback() override;

    juce::ImageComponent firstClipImage, secondClipImage;
    FilmStripComponent firstDimStrip { firstLevels, 0.5f }, secondDimStrip { secondLevels, 0.5f };
    FilmStripComponent firstBrightStrip { firstLevels + 1, 1.0f }, secondBrightStrip { secondLevels + 1, 1.0f };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MeterComponent)
};
} // namespace mirewold
