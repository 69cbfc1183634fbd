/*
 * Paints menu items and a combo box into small transparent images and checks which pixels were
 * covered and in which colour. The item tests describe an item, draw() paints it, and inkOf()
 * reduces the picture to the bounds of its ink.
 */
#include "editor/PresetLookAndFeel.h"

#include "tests/editor/Pixels.h"
#include "tests/support/PluginTest.h"

namespace mirewold::test
{
namespace
{
class MenuLook : public PluginTest
{
protected:
    // The defaults give an active item with no text or marks, so the ink found belongs to whatever
    // a test switches on.
    struct Item
    {
        const char* text = "";
        bool isSeparator = false, isActive = true, isHighlighted = false, isTicked = false, hasSubMenu = false;
    };

    juce::Image draw (const Item& item)
    {
        juce::Image image (juce::Image::ARGB, 100, 31, true);
        juce::Graphics g (image);
        look.drawPopupMenuItem (g, image.getBounds(), item.isSeparator, item.isActive, item.isHighlighted,
                                item.isTicked, item.hasSubMenu, item.text, {}, nullptr, &juce::Colours::red);
        return image;
    }

    juce::Rectangle<int> inkOf (const Item& item)
    {
        juce::RectangleList<int> ink;
        // Pixels of less than about half opacity don't count, which keeps faint antialiased edges
        // from widening the bounds.
        draw (item).createSolidAreaMask (ink, 0.5f);
        return ink.getBounds();
    }

    PresetLookAndFeel look;
};
} // namespace

TEST_F (MenuLook, EachElementOfAnItemKeepsToItsColumn)
{
    using Area = juce::Rectangle<int>;

    EXPECT_TRUE (Area (46, 1, 45, 29).contains (inkOf ({ .text = "Wide enough to be squeezed" })));
    EXPECT_NEAR (inkOf ({ .text = "H" }).getX(), 47, 1);
    EXPECT_TRUE (Area (14, 1, 24, 29).contains (inkOf ({ .isTicked = true })));
    EXPECT_TRUE (Area (84, 9, 10, 12).contains (inkOf ({ .hasSubMenu = true })));
    EXPECT_EQ (inkOf ({ .isSeparator = true }), Area (5, 15, 90, 1));
    EXPECT_EQ (inkOf ({ .isHighlighted = true }), Area (1, 1, 98, 29));
}

TEST_F (MenuLook, InactiveItemIsAntiqueWhiteAndNeverHighlighted)
{
    const auto image = draw ({ .isActive = false, .isHighlighted = true, .isTicked = true });

    juce::RectangleList<int> solid;
    // Limited to fully opaque pixels, since a blended edge would not have the exact colour
    // compared below.
    image.createSolidAreaMask (solid, 1.0f);
    ASSERT_FALSE (solid.isEmpty());

    EXPECT_EQ (image.getPixelAt (solid.begin()->getX(), solid.begin()->getY()), juce::Colours::antiquewhite);
    // This point lies inside the area that a highlight fills, from 1 to 98 across, so transparency
    // here shows that none was painted.
    EXPECT_TRUE (image.getPixelAt (3, 3).isTransparent());
}

TEST_F (MenuLook, BoxIsTransparentAndItsMenuBlack)
{
    juce::ComboBox box;
    // The box is a local and the look a member, so the box is gone before the look it points to.
    box.setLookAndFeel (&look);
    box.setSize (90, 33);

    auto image = painted (box);
    EXPECT_TRUE (image.getPixelAt (20, 0).isTransparent());
    EXPECT_TRUE (image.getPixelAt (20, 16).isTransparent());
    EXPECT_EQ (look.getComboBoxFont (box).getHeight(), 20.0f);

    juce::Graphics g (image);
    look.drawPopupMenuBackground (g, 90, 33);
    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colours::black);
}
} // namespace mirewold::test
