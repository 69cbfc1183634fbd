/*
 * Paints the unit's background from back to front: the steel front with vents and screws, the
 * wooden cheeks, the faceplate and then the displays. Each step covers or shades what is already
 * on the canvas, so their order cannot change freely. The functions of a point at the top supply
 * brightness for the materials, and all of those for surfaces build on the same pool of light,
 * which makes the parts look lit by one lamp.
 */
#include "tools/artwork/Chassis.h"

#include "tools/artwork/Lighting.h"
#include "tools/artwork/Noise.h"

namespace mirewold::artwork
{
namespace
{
constexpr double width = layout::designWidth, height = layout::designHeight;
constexpr double cheekWidth = 34, railTop = 383;
constexpr Bounds faceplate { { 270, 10 }, { 2 * axisX - 270, 377 } };

/** The lamp is near enough to light the upper middle of the unit best. */
double lightPool (Point p)
{
    // Scaled to an ellipse around (470, 60), where brightness peaks at 1.2; far away it sinks
    // towards 0.74.
    const Point offset { (p.x - 470) / 620, (p.y - 60) / 420 };
    return 0.74 + 0.46 * std::exp (-1.3 * offset.dot (offset));
}

double brushing (Point p)
{
    // The noise is stretched along x, about 77 times in the first layer, which gives horizontal
    // streaks.
    return lightPool (p) * (1.08 + 0.16 * noise ({ p.x / 70, p.y * 1.1 }) + 0.11 * noise ({ p.x / 6, p.y * 1.4 }));
}

double woodGrain (Point p)
{
    // A ring about every 4.5 units across, bent by noise that changes slowly along the height, so
    // the grain runs upright. The cube below narrows the dark bands: halfway up the sine, 0.5
    // becomes 0.125.
    const auto rings = p.x / 4.5 + 3.2 * fractalNoise ({ p.x / 46, p.y / 210 }, 3);
    const auto lateWood = std::pow (0.5 + 0.5 * std::sin (2 * pi * rings), 3);
    const auto pores = noise ({ p.x * 1.3, p.y / 9 });
    return lightPool (p) * (1.15 - 0.24 * lateWood + 0.3 * pores + 0.35 * noise ({ p.x / 11, p.y / 170 }));
}

/** 1 on the contour lines of an imagined moor, 0 between them. */
double contourLines (Point p)
{
    const auto land = [] (Point q) { return 15 * fractalNoise (q * (1 / 210.0) + Point { 3.1, 8.4 }, 3); };
    const auto level = land (p);
    const Point slope { land (p + Point { 1, 0 }) - level, land (p + Point { 0, 1 }) - level };
    // Dividing the height above or below the nearest whole level by the slope gives a distance in
    // design units, so lines stay equally thin on steep and flat land. At level 4.1 and slope 0.2,
    // the line is 0.5 units away. The small addend prevents a division by zero on level ground.
    return smoothStep (0.9, 0.2, std::abs (std::remainder (level, 1.0)) / (slope.length() + 1e-6));
}

void paintScrew (Canvas& panel, Point centre)
{
    // The angle comes from noise at the screw's own place, so the slots need not line up.
    const auto slot = polar (4.2, 9 * noise (centre * 0.137));

    carve (panel, disc (centre, 6), palette::black, 1);
    mould (panel, disc (centre, 5), { material::brass, 1.2, 1, domeAround (centre, 5, 0.35) });
    carve (panel, stroke ({ centre - slot, centre + slot }, 1.1), palette::peat, 1);
}

void paintFront (Canvas& panel)
{
    const Surface steel { material::steel, 2, 1.5, {}, brushing };
    const Surface rail { material::steel, 2, 1.5, {}, [] (Point p) { return 0.85 * brushing (p); } };

    // This black ground shows through as the seam between front and rail, 1.5 units high from
    // 382.5 to 384.
    panel.fill (box (Bounds { {}, { width, height } }.expanded (1)), palette::black);
    mould (panel, box ({ { 0, 0 }, { width, railTop - 0.5 } }), steel);
    mould (panel, box ({ { 0, railTop + 1 }, { width, height } }), rail);

    for (const auto x : { 78.0, width - 78 })
        for (auto y = 110.0; y < 355; y += 12)
            carve (panel, stroke ({ { x - 15, y }, { x + 15, y } }, 5), palette::peat.dimmed (0.5), 3);

    for (const auto x : { cheekWidth + 20, width - cheekWidth - 20 })
        for (const auto y : { 22.0, 413.0 })
            paintScrew (panel, { x, y });
}

void paintCheeks (Canvas& panel)
{
    for (const auto left : { 0.0, width - cheekWidth })
    {
        // Runs 20 units past the panel at top and bottom, so that only the long sides show an
        // edge.
        const auto cheek = box ({ { left - 0.5, -20 }, { left + cheekWidth + 0.5, height + 20 } });

        castShadow (panel, cheek.grown (1), 8);
        mould (panel, cheek, { material::wood, 13, 1.3, {}, woodGrain });
    }
}

void paintFaceplate (Canvas& panel)
{
    auto plate = box (faceplate, 14);

    // The discs have a radius of 113, which leaves 9 units of plate around each dial.
    for (const auto area : { layout::crust, layout::smash })
        plate = plate.joined (disc (centreOf (area), dialRadius + 9), 12);

    const auto orangePeel = [] (Point p) { return 0.05 * noise (p * 0.6); };
    const auto tone = [] (Point p)
    { return lightPool (p) * (1 + 0.17 * contourLines (p) + 0.06 * fractalNoise (p * 0.02, 3)); };

    castShadow (panel, plate, 6, 0.7);
    // Each layer is smaller than the one below: 2.2 units of brass stay visible as a rim, then 0.6
    // units of dark line before the enamel.
    mould (panel, plate, { material::brass, 1.6, 1.5, {}, lightPool });
    panel.fill (plate.grown (-2.2), palette::black.faded (0.7));
    mould (panel, plate.grown (-2.8), { material::enamel, 3, 0.9, orangePeel, tone });
}

/** The two selectors differ in height, but their displays match. */
void paintDisplay (Canvas& panel, layout::Area selector)
{
    const auto area = Bounds::of (selector);
    // Only the horizontal extent comes from the selector; the fixed top and bottom make both
    // displays 32 units high.
    const Bounds glass { { area.from.x - 2, 397 }, { area.to.x - 3, 429 } };
    const auto window = box (glass, 4);
    const auto reflection = [&] (Point p)
    { return palette::chalk.faded (0.06 * smoothStep (18, 0, p.y - glass.from.y)); };

    carve (panel, window.grown (1.5), palette::black, 1);
    panel.fill (window.grown (1).outline (1), palette::brass.dimmed (0.62));
    carve (panel, window, palette::moss.dimmed (0.42), 5);
    panel.fill (window.grown (-1.5), reflection);
}
} // namespace

void paintChassis (Canvas& panel)
{
    paintFront (panel);
    paintCheeks (panel);
    paintFaceplate (panel);
    paintDisplay (panel, layout::presetBox);
    paintDisplay (panel, layout::oversamplingBox);
}
} // namespace mirewold::artwork
