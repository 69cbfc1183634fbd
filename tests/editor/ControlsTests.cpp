/*
 * Paints film strips, buttons and a meter and tells from the colour of a pixel which frame was
 * drawn there. The test strips carry each frame's index in the red channel, so a wrong frame and
 * an empty area give different numbers. The levels come from atomics that the tests set
 * themselves.
 */
#include "editor/FilmStripDisplay.h"
#include "editor/ImageButtons.h"
#include "editor/MeterComponent.h"
#include "tests/editor/Pixels.h"
#include "tests/support/PluginTest.h"

namespace mirewold::test
{
namespace
{
using Controls = PluginTest;

/** Frames of 4 x 4, each as red as its index. */
juce::Image numberedStrip (int numFrames)
{
    juce::Image strip (juce::Image::ARGB, 4, 4 * numFrames, true);

    // The index has to fit in a byte, which limits a strip to 256 frames. Frame 0 is opaque black,
    // and so differs from a pixel that nobody painted.
    for (int frame = 0; frame < numFrames; ++frame)
        strip.clear ({ 0, 4 * frame, 4, 4 }, juce::Colour (static_cast<juce::uint8> (frame), 0, 0));

    return strip;
}

/** The index of the numbered frame that shows at a point, or -1 for none. */
int frameAt (juce::Component& component, int x, int y)
{
    const auto colour = painted (component).getPixelAt (x, y);
    return colour.isTransparent() ? -1 : colour.getRed();
}
} // namespace

TEST_F (Controls, FilmStripsShowTheNearestFrameStretchedToTheirBounds)
{
    std::atomic<float> source { 0 };
    FilmStripComponent component (&source, 1.0f);
    component.setSize (9, 12);
    EXPECT_EQ (frameAt (component, 4, 4), -1);

    component.setImage (numberedStrip (129), 129);
    EXPECT_EQ (component.getTimerInterval(), 33);

    FilmStripDisplay display (numberedStrip (129), 129);
    display.setSize (9, 12);
    EXPECT_EQ (frameAt (display, 4, 4), 0);

    // With 129 frames the position is value x 128, held within 0 to 128. Halves go to the even
    // frame: 0.50390625 gives 64.5 and shows 64, while 0.51171875 gives 65.5 and shows 66.
    for (const auto& [value, frame] :
         { std::pair { -0.2f, 0 }, { 0.50390625f, 64 }, { 0.51171875f, 66 }, { 1.0f, 128 }, { 2.5f, 128 } })
    {
        source = value;
        display.value = value;
        EXPECT_EQ (frameAt (component, 7, 10), frame);
        EXPECT_EQ (frameAt (display, 7, 10), frame);
    }
}

TEST_F (Controls, PushButtonDrawsInItsUpperHalfAndShowsBeingHeld)
{
    VivivIdarodeSimpleButton button ("Push");
    button.image = numberedStrip (2);
    // Half of 9 rounds down to 4, so rows 0 to 3 hold the image and row 4 stays empty.
    button.setSize (4, 9);

    button.setState (juce::Button::buttonOver);
    EXPECT_EQ (frameAt (button, 1, 3), 0);

    button.setState (juce::Button::buttonDown);
    EXPECT_EQ (frameAt (button, 1, 3), 1);
    EXPECT_EQ (frameAt (button, 1, 4), -1);
}

TEST_F (Controls, ToggleFillsItsAreaAndShowsOnlyItsState)
{
    Retrotogglebutton button ("Toggle");
    button.image = numberedStrip (2);
    button.setSize (8, 9);

    button.setState (juce::Button::buttonDown);
    EXPECT_EQ (frameAt (button, 6, 7), 0);

    button.setToggleState (true, juce::dontSendNotification);
    EXPECT_EQ (frameAt (button, 6, 7), 1);
}

TEST_F (Controls, MeterShowsEachChannelsLevelsAndClipsOnlyAboveFullScale)
{
    std::atomic<float> first[] { 1.0f, 0.5f }, second[] { 0.0f, 1.0001f };
    MeterComponent meter (first, second);
    meter.setSize (1000, 50);

    for (auto* strip : { &meter.firstDimStrip, &meter.firstBrightStrip, &meter.secondBrightStrip })
        strip->setImage (numberedStrip (129), 129);

    // The level 0.5 gives 0.5 x 128 = 64, and 1.0001 is held at the last frame.
    EXPECT_EQ (frameAt (meter, 290, 25), 64);
    EXPECT_EQ (frameAt (meter, 650, 25), 128);
    EXPECT_NEAR (painted (meter.firstDimStrip).getPixelAt (100, 25).getAlpha(), 128, 1);

    EXPECT_TRUE (eventually ([&] { return meter.secondClipImage.isVisible(); }));
    EXPECT_FALSE (meter.firstClipImage.isVisible());
}
} // namespace mirewold::test
