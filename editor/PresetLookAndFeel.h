#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace mirewold
{
/** Styles the two selectors, which are transparent so that the panel shows through, and their black menus.
    Message thread only.
*/
class PresetLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    PresetLookAndFeel();

    juce::Font getComboBoxFont (juce::ComboBox&) override { return font; }

    void drawPopupMenuBackground (juce::Graphics& g, int width, int height) override;

    void drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;

private:
    void drawSeparator (juce::Graphics& g, juce::Rectangle<int> area) const;
    void drawHighlight (juce::Graphics& g, juce::Rectangle<int> area) const;

    // Each of these takes the column that it draws in out of the row.
    void drawIconOrTick (juce::Graphics& g, juce::Rectangle<int>& row, const juce::Drawable* icon, bool isTicked);
    void drawSubMenuArrow (juce::Graphics& g, juce::Rectangle<int>& row);

    void drawTexts (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& text,
                    const juce::String& shortcutKeyText) const;

    const float cornerSize = 0.0f;
    const juce::Font font;
};
} // namespace mirewold
