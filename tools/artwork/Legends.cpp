/*
 * Letters the panel from two tables, one of single labels and one of group headings, then adds the
 * name plate and the emblem. Labels, headings and emblem go through print, which gives a shape a
 * soft shadow and then its ink. The name plate lays a light edge under dark letters instead, so
 * that they look cut into the brass.
 */
#include "tools/artwork/Legends.h"

#include "tools/artwork/Lighting.h"
#include "tools/artwork/Noise.h"
#include "tools/artwork/Text.h"

namespace mirewold::artwork
{
namespace
{
constexpr TextStyle titleStyle { 28, 4.5 }, nameStyle { 15.5, 1.2 }, tightStyle { 13.5, 0.4 }, groupStyle { 13.5, 2 };
constexpr TextStyle smallStyle { 12, 1 };

struct Label
{
    std::string_view words;
    Point centre;
    TextStyle style;
    Colour ink = palette::chalk;
};

struct Group
{
    std::string_view words;
    Point centre;
    double width; ///< Of the rule that runs out on both sides of the words; 0 for none.
};

// Takes only x from the area. A label therefore follows its control sideways, but if the control
// moves up or down, y has to be changed by hand.
Point inLineWith (layout::Area area, double y)
{
    return { centreOf (area).x, y };
}

const Label labels[] { { "CRUST", inLineWith (layout::crust, 59), titleStyle },
                       { "SMASH", inLineWith (layout::smash, 59), titleStyle },
                       { "PRE", inLineWith (layout::preLoCut, 59), titleStyle },
                       { "POST", inLineWith (layout::postLoCut, 59), titleStyle },
                       { "LOW CUT", inLineWith (layout::preLoCut, 216), nameStyle },
                       { "HIGH CUT", inLineWith (layout::preHiCut, 356), nameStyle },
                       { "LOW CUT", inLineWith (layout::postLoCut, 216), nameStyle },
                       { "HIGH CUT", inLineWith (layout::postHighCut, 356), nameStyle },
                       { "GAIN REDUCTION", { axisX, 87 }, tightStyle },
                       { "POWER", { axisX, 189 }, tightStyle },
                       { "PHASE", { axisX, 275 }, tightStyle },
                       { "DRY/WET", inLineWith (layout::dryWet, 221), tightStyle },
                       { "OUTPUT", inLineWith (layout::outputGain, 207), tightStyle },
                       { "GAIN", inLineWith (layout::outputGain, 221), tightStyle },
                       { "ATTACK", inLineWith (layout::attack, 323), nameStyle },
                       { "PRESET", { 239, 413 }, tightStyle },
                       { "STEP", { 518.5, 396 }, smallStyle, palette::paleBrass },
                       { "FILE", { 567, 396 }, smallStyle, palette::paleBrass },
                       { "OVERSAMPLING", { 672, 413 }, tightStyle },
                       { "CHARACTER COMPRESSOR", { 935, 413 }, smallStyle, palette::brass.dimmed (0.85) } };

const Group groups[] { { "FILTERS", inLineWith (layout::preLoCut, 32), 130 },
                       { "DRIVE", inLineWith (layout::crust, 32), 130 },
                       { "COMPRESSION", inLineWith (layout::smash, 32), 0 },
                       { "FILTERS", inLineWith (layout::postLoCut, 32), 130 },
                       { "MIX & OUTPUT", { axisX, 168 }, 170 },
                       { "SATURATION TYPE", { axisX, 362 }, 288 } };

void print (Canvas& panel, const Shape& shape, Colour ink)
{
    // The shadow lies one unit away from the lamp and has to be laid first, as the ink covers all
    // but its edge.
    panel.fillBlurred (shape.moved (towardsLight * -1), palette::black.faded (0.55), 0.9);
    panel.fill (shape, ink);
}

void paintGroup (Canvas& panel, const Group& group)
{
    const auto words = text (group.words, group.centre, groupStyle);
    // The rule begins 8 units beyond the words and ends at half the group's width. A width of 130
    // ends it at 65, so the words must stay narrower than 114 units, or the rule would run back
    // towards them.
    const auto inner = words.bounds.size().x / 2 + 8, outer = group.width / 2;
    const auto onRule = [&] (double x) { return group.centre + Point { x, 0.5 }; };

    print (panel, words, palette::paleBrass);

    if (outer > 0)
        for (const auto side : { -1, 1 })
            print (panel, stroke ({ onRule (side * inner), onRule (side * outer) }, 1.1), palette::brass);
}

void paintNamePlate (Canvas& panel)
{
    const Point centre { axisX, 126 };
    const auto plate = box (Bounds::around (centre, { 170, 52 }), 6);
    const auto sheen = [=] (Point p)
    {
        const auto across = (p - centre).dot ({ 1, 0.7 });
        // Stretches the noise into grains about 30 units long and less than one unit high, for a
        // brushed look. Together with the slow cosine it keeps the tone between 0.91 and 1.33.
        return 1.12 + 0.14 * std::cos (1 + across / 30) + 0.07 * noise ({ p.x / 30, p.y * 1.2 });
    };

    castShadow (panel, plate, 4);
    mould (panel, plate, { material::brass, 2, 1.5, {}, sheen });
    panel.fill (plate.grown (-4).outline (0.9), palette::peat.faded (0.65));

    for (const auto& line : { Label { "MirewoldV2", centre - Point { 0, 7 }, { 25, 0.2 } },
                              Label { "Orvalen", centre + Point { 0, 12 }, { 14.5, 3 } } })
    {
        const auto letters = text (line.words, line.centre, line.style);
        // The light copy shows on the side away from the lamp, where the wall of a groove would
        // catch the light.
        panel.fill (letters.moved (towardsLight * -0.9), palette::chalk.faded (0.55));
        panel.fill (letters, palette::peat);
    }
}

/** Bulrushes standing in water. */
void paintEmblem (Canvas& panel, Point foot)
{
    constexpr struct
    {
        double x, height, lean;
        bool hasHead;
    } stems[] {
        { -8, 27, -19, false }, { -5, 42, -7, true }, { 0, 52, 1, true }, { 5, 37, 8, true }, { 8, 24, 20, false }
    };

    for (const auto& stem : stems)
    {
        // Here t runs from 0 at the foot to 1 at the tip. Its square makes the stem leave the
        // water upright and bend more as it climbs: the second stem starts 5 units left of the
        // foot and ends 12 left and 42 up.
        const auto along = [&] (double t) { return foot + Point { stem.x + stem.lean * t * t, -stem.height * t }; };
        print (panel, stroke (trace (along), 1.3), palette::brass);

        if (stem.hasHead)
            print (panel, stroke ({ along (0.66), along (0.86) }, 4.6), palette::brass);
    }

    for (auto ripple = 0; ripple < 3; ++ripple)
    {
        // The half lengths shrink from 24 to 15 and 6. A fourth ripple would come out at -3, so
        // the count and the step of 9 belong together.
        const Point middle = foot + Point { 0, 0.5 + 4 * ripple }, half { 24.0 - 9 * ripple, 0 };
        print (panel, stroke ({ middle - half, middle + half }, 1.2), palette::brass);
    }
}
} // namespace

void paintLegends (Canvas& panel)
{
    for (const auto& label : labels)
        print (panel, text (label.words, label.centre, label.style), label.ink);

    for (const auto& group : groups)
        paintGroup (panel, group);

    paintNamePlate (panel);
    paintEmblem (panel, { 334, 353 });
}
} // namespace mirewold::artwork
