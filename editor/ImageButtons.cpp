/*
 * Paints both kinds of button through a two-frame strip: the push button picks its frame by being
 * held down, the switch by its toggle state.
 */
#include "editor/ImageButtons.h"

#include "editor/FilmStripImage.h"

namespace mirewold
{
constexpr int numButtonFrames = 2;

void VivivIdarodeSimpleButton::paintButton (juce::Graphics& g, bool, bool isDown)
{
    FilmStripImage (image, numButtonFrames).drawFrame (isDown ? 1 : 0, g, { getWidth(), getHeight() / 2 });
}

void Retrotogglebutton::paintButton (juce::Graphics& g, bool, bool)
{
    FilmStripImage (image, numButtonFrames).drawFrame (getToggleState() ? 1 : 0, g, getLocalBounds());
}
} // namespace mirewold
