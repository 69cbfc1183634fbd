/*
 * Paints the lamp in two parts about one shared centre: the fixed rays, bezel and black seat on
 * the panel, and a strip in which the jewel grows hotter from frame to frame. paintFrame turns the
 * frame number into a brightness, which sets both the halo and, through jewelAt, the heat of each
 * place on the glass.
 */
#include "tools/artwork/Lamp.h"

#include "editor/KnobTaper.h"
#include "tools/artwork/Lighting.h"

namespace mirewold::artwork
{
namespace
{
constexpr double jewelRadius = 19, bezelRadius = 25;

/** What the window shows while the compressor is at rest, so it must already look fully lit. */
constexpr double restingFrame = 95;

const auto centre = centreOf (layout::gainReductionLed);

/** The middle of the six-sided facet that a place lies on. */
Point facetAt (Point offset)
{
    const Point period { 6.2, 6.2 * std::numbers::sqrt3 };
    const auto fromLattice = [&] (Point p) {
        return Point { std::remainder (p.x, period.x), std::remainder (p.y, period.y) };
    };
    // Two rectangular grids, half a period apart, make a honeycomb of centres 6.2 units from their
    // neighbours, and the nearest centre wins. The offset (3, 5) is 5.8 from the first grid and
    // 0.4 from the second, so it belongs to (3.1, 5.37).
    const auto a = fromLattice (offset), b = fromLattice (offset - period * 0.5);

    return offset - (a.length() < b.length() ? a : b);
}

Colour jewelAt (Point p, double brightness)
{
    const auto offset = p - centre, facet = facetAt (offset);
    const auto fromMiddle = std::lerp (offset.length(), facet.length(), 0.6) / jewelRadius;
    const auto sparkle = smoothStep (3.8, 0, (offset - facet * 0.9).length());
    const auto rim = smoothStep (jewelRadius + 1, jewelRadius - 4, offset.length());
    const auto heat = (0.07 + brightness) * (0.84 - 0.42 * fromMiddle * fromMiddle + 0.2 * sparkle) * (0.6 + 0.4 * rim);

    // Glint and sheen leave brightness out, so the glass still mirrors the panel's lamp when it is
    // dark.
    const auto glint = smoothStep (6.5, 0.5, (offset - towardsLight * 10.5).length());
    const auto sheen = smoothStep (15, 0, (facet - towardsLight * 10.5).length());
    return palette::filament (heat).towards (palette::chalk, 0.55 * glint * glint + 0.14 * sheen);
}

Picture paintFrame (int frame)
{
    // The two curves meet at 1 in frame 95. Frame 48 gives about 0.62, and past 95 the smaller
    // power slows the rise.
    const auto brightness = std::pow (frame / restingFrame, frame < restingFrame ? 0.7 : 0.3);
    Canvas canvas { layout::gainReductionLed };

    canvas.fillBlurred (disc (centre, 22), palette::filament (0.7 * brightness).faded (0.6 * brightness), 6);
    canvas.fill (disc (centre, jewelRadius), [=] (Point p) { return jewelAt (p, brightness); });
    return canvas.toPicture();
}
} // namespace

void paintLampSetting (Canvas& panel)
{
    for (const auto side : { -1, 1 })
    {
        for (auto ray = -3; ray <= 3; ++ray)
        {
            const auto angle = side * (pi / 2 + 0.17 * ray);
            // Even rays reach 66 and 54 units, odd ones 44 and 40. Comparing with 0 sorts negative
            // rays correctly too, as -1 % 2 is -1.
            const auto reach = ray % 2 == 0 ? 66.0 - 6 * std::abs (ray) : 46.0 - 2 * std::abs (ray);
            const Path spike { centre + polar (31, angle - 0.03), centre + polar (reach, angle),
                               centre + polar (31, angle + 0.03) };
            panel.fill (polygon ({ spike }), palette::brass);
        }
    }

    castShadow (panel, disc (centre, bezelRadius), 4);
    mould (panel, disc (centre, bezelRadius - 2.75).outline (5.5), { material::brass, 2.75, 1.6 });
    panel.fill (disc (centre, jewelRadius + 1), palette::black);
}

Picture paintLampStrip()
{
    return filmStrip (filmStripFrames, paintFrame);
}
} // namespace mirewold::artwork
