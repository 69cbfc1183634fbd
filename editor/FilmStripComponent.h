#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace mirewold
{
/** Shows the frame for a value from 0 to 1 that another thread publishes, repainting 30 times a second from the
    moment it has a strip. The value must outlive the component.
*/
class FilmStripComponent final : public juce::Component, public juce::Timer
{
public:
    FilmStripComponent (const std::atomic<float>* source, float frameOpacity);

    void setImage (juce::Image strip, int frameCount);

    void paint (juce::Graphics& g) override;
    void timerCallback() override { repaint(); }

    static constexpr int refreshRateHz = 30;

private:
    const std::atomic<float>* const valueSource;
    juce::Image image;
    int numFrames = 0;
    const float opacity;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilmStripComponent)
};
} // namespace mirewold
