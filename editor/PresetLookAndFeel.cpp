/*
 * Styles the combo boxes and their popup menus. An item is laid out by cutting pieces off one row
 * rectangle: the icon column from the left, the submenu arrow from the right, and the texts in
 * what remains. The helpers that take the row by reference shrink it for the next step, so their
 * order decides the layout.
 */
#include "editor/PresetLookAndFeel.h"

#include "resources/BinaryData.h"

namespace mirewold
{
namespace
{
constexpr float fontHeight = 20.0f;
constexpr int sideInset = 5;
constexpr int iconColumnWidth = 40;
constexpr int gapAfterIcon = 20;
constexpr int gapAfterText = 3;

juce::Font makeMenuFont()
{
    const auto typeface = juce::Typeface::createSystemTypefaceFor (
        BinaryData::basic_sans_serif_7_ttf, static_cast<size_t> (BinaryData::basic_sans_serif_7_ttfSize));

    return juce::Font (typeface).withHeight (fontHeight);
}
} // namespace

// The typeface is created once here, so painting an item does not load it again.
PresetLookAndFeel::PresetLookAndFeel() : font (makeMenuFont())
{
    // With outline and background transparent, the panel's picture shows through the box.
    setColour (juce::ComboBox::outlineColourId, juce::Colours::transparentBlack);
    setColour (juce::ComboBox::backgroundColourId, juce::Colours::transparentBlack);
    setColour (juce::PopupMenu::backgroundColourId, juce::Colour (62, 64, 66));
}

void PresetLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.setColour (juce::Colours::black);
    g.fillRoundedRectangle (juce::Rectangle<int> (width, height).toFloat(), cornerSize);
}

void PresetLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                           bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                           const juce::String& text, const juce::String& shortcutKeyText,
                                           const juce::Drawable* icon, const juce::Colour*)
{
    if (isSeparator)
    {
        drawSeparator (g, area);
        return;
    }

    auto row = area.reduced (1);

    // Both branches leave a colour set, which the tick, the arrow and the texts then use.
    if (isHighlighted && isActive)
        drawHighlight (g, row);
    else
        g.setColour (juce::Colours::antiquewhite);

    // Narrow menus get a smaller inset: 3 at a width of 60, and the full 5 from 100 up.
    row.reduce (std::min (sideInset, area.getWidth() / 20), 0);
    drawIconOrTick (g, row, icon, isTicked);

    if (hasSubMenu)
        drawSubMenuArrow (g, row);

    row.removeFromRight (gapAfterText);
    drawTexts (g, row, text, shortcutKeyText);
}

void PresetLookAndFeel::drawSeparator (juce::Graphics& g, juce::Rectangle<int> area) const
{
    area.reduce (sideInset, 0);
    // Leaves a line one pixel high in the middle: for a height of 9 it removes 4 rows above and
    // leaves 4 below.
    area.removeFromTop (juce::roundToInt (static_cast<float> (area.getHeight() - 1) / 2.0f));
    g.fillRoundedRectangle (area.removeFromTop (1).toFloat(), cornerSize);
}

/** Leaves the colour set for whatever is drawn on top. */
void PresetLookAndFeel::drawHighlight (juce::Graphics& g, juce::Rectangle<int> area) const
{
    g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId));
    g.fillRoundedRectangle (area.toFloat(), cornerSize);
    g.setColour (findColour (juce::PopupMenu::highlightedTextColourId));
}

void PresetLookAndFeel::drawIconOrTick (juce::Graphics& g, juce::Rectangle<int>& row, const juce::Drawable* icon,
                                        bool isTicked)
{
    // Taken off even with neither icon nor tick, so that ticked and plain items start their text
    // at the same x.
    const auto column = row.removeFromLeft (iconColumnWidth).toFloat();

    if (icon != nullptr)
    {
        // An icon larger than the column is shrunk to fit, but a small one is not enlarged.
        icon->drawWithin (g, column, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize,
                          1.0f);
        row.removeFromLeft (gapAfterIcon);
    }
    else if (isTicked)
    {
        const auto shape = getTickShape (1.0f);
        // A fifth off each side leaves the tick 24 of the 40 pixels.
        const auto target = column.reduced (column.getWidth() / 5.0f, 0.0f);
        g.fillPath (shape, shape.getTransformToScaleToFit (target, true));
    }
}

void PresetLookAndFeel::drawSubMenuArrow (juce::Graphics& g, juce::Rectangle<int>& row)
{
    // Scales with the popup menu font, not with the font used for the texts. An ascent of 20 gives
    // a size of 12, and so a chevron 7.2 wide and 12 high.
    const auto size = 0.6f * getPopupMenuFont().getAscent();
    const auto column = row.removeFromRight (static_cast<int> (size));
    const auto base = juce::Point (column.getX(), column.getCentreY()).toFloat();

    juce::Path chevron;
    chevron.startNewSubPath (base.translated (0.0f, -0.5f * size));
    chevron.lineTo (base.translated (0.6f * size, 0.0f));
    chevron.lineTo (base.translated (0.0f, 0.5f * size));
    g.strokePath (chevron, juce::PathStrokeType (2.0f));
}

void PresetLookAndFeel::drawTexts (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& text,
                                   const juce::String& shortcutKeyText) const
{
    g.setFont (font);
    g.drawFittedText (text, area, juce::Justification::centredLeft, 1);

    if (shortcutKeyText.isNotEmpty())
    {
        // Shortcuts are smaller than the item's text, 15 high against 20, and slightly condensed.
        g.setFont (font.withHeight (0.75f * fontHeight).withHorizontalScale (0.95f));
        g.drawText (shortcutKeyText, area, juce::Justification::centredRight, true);
    }
}
} // namespace mirewold
