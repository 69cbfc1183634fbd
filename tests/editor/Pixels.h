#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace mirewold::test
{
/** What the component paints at its design size, on nothing. */
inline juce::Image painted (juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
    juce::Graphics g (image);
    component.paintEntireComponent (g, true);
    return image;
}

/** The first frame of the strip that looks like the image, or -1. Blending may round a channel by a step. */
inline int findFrame (const juce::Image& image, const juce::Image& strip)
{
    const juce::Image::BitmapData seen (image, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData frames (strip, juce::Image::BitmapData::readOnly);

    const auto matches = [&] (int frame)
    {
        for (int y = 0; y < seen.height; ++y)
            if (! std::equal (seen.getLinePointer (y), seen.getLinePointer (y) + seen.width * seen.pixelStride,
                              frames.getLinePointer (frame * seen.height + y),
                              [] (int a, int b) { return std::abs (a - b) <= 1; }))
                return false;

        return true;
    };

    for (int frame = 0; frame < frames.height / seen.height; ++frame)
        if (matches (frame))
            return frame;

    return -1;
}
} // namespace mirewold::test
