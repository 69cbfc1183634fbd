/*
 * Draws a knob in two parts: paintKnobSkirt puts the still part on the background, and
 * paintKnobStrip paints the turning part anew for each frame, as grip, pointer and cap. The lamp
 * stays put while the grip turns, so a frame can't simply be a rotated copy of another. The
 * pointer starts at the centre, and the cap painted after it hides its inner end.
 */
#include "tools/artwork/Knobs.h"

#include "editor/KnobTaper.h"

namespace mirewold::artwork
{
namespace
{
constexpr double sweep = 1.5 * pi;

/** A disc with round bites out of its rim, and a ridge between two of them under the pointer. */
Shape flutedGrip (Point centre, const KnobStyle& style, double angle)
{
    const auto rim = disc (centre, style.gripRadius);
    const auto pitch = 2 * pi / style.flutes;
    const auto halfBite = 0.36 * pitch * style.gripRadius;
    // On the large knob, half a bite is taken as about 9.9 units, which gives a radius of about
    // 22.1. The circle's centre then lies 65.7 units out and its near side 43.6, which is the
    // grip's 48 less the flute's 4.4.
    const auto biteRadius = halfBite * halfBite / style.fluteDepth;
    const Point biteCentre { 0, style.fluteDepth - style.gripRadius - biteRadius };

    return { rim.bounds, [=] (Point p)
             {
                 const auto offset = p - centre;
                 // Folds every angle into one pitch around twelve o'clock, so a single bite stands
                 // for them all. The added half pitch puts the pointer midway between two bites.
                 const auto folded =
                     polar (offset.length(), std::remainder (offset.angle() - angle + pitch / 2, pitch));
                 const auto a = rim.distance (p), b = biteRadius - (folded - biteCentre).length();
                 const auto rounding = 0.45 * style.fluteDepth;
                 // A rounded maximum of the two distances. It is never below the larger one, so
                 // the grip stays within the rim's bounds, and where they are equal it lies half
                 // of `rounding` above them, which softens the corners.
                 return (a + b + std::sqrt ((a - b) * (a - b) + rounding * rounding)) / 2;
             } };
}

void paintGrip (Canvas& canvas, Point centre, const KnobStyle& style, double angle)
{
    const auto grip = flutedGrip (centre, style, angle);

    castShadow (canvas, grip, 0.55 * (style.skirtRadius - style.gripRadius), 0.5);
    mould (canvas, grip, { style.body, style.gripRadius / 7, 2.2, domeAround (centre, style.gripRadius, 0.24) });
}

void paintPointer (Canvas& canvas, Point centre, const KnobStyle& style, double angle)
{
    const auto tip = style.skirtRadius - style.pointerWidth / 2 - 0.8;
    const auto line = stroke ({ centre, centre + polar (tip, angle) }, style.pointerWidth);
    const auto gripSide = disc (centre, style.gripRadius).outline (0);

    // The paint dips out of the light where it runs down the side of the grip.
    const auto paint = [&] (Point p)
    { return style.pointer.dimmed (0.8 + 0.2 * smoothStep (0, 3, gripSide.distance (p))); };
    canvas.fill (line, paint);
}

void paintCap (Canvas& canvas, Point centre, const KnobStyle& style)
{
    const auto cap = disc (centre, style.capRadius);

    canvas.fillBlurred (cap.grown (0.5 + style.capRadius / 30), palette::black.faded (0.7), 0.7);
    mould (canvas, cap, { material::brass, 1 + style.capRadius / 14, 1.4, {}, spunAround (centre) });
}
} // namespace

double pointerAngle (int frame)
{
    // Runs from -0.75 pi in the first frame to 0.75 pi in the last.
    return sweep * (double (frame) / (filmStripFrames - 1) - 0.5);
}

void paintKnobSkirt (Canvas& panel, Point centre, const KnobStyle& style)
{
    const auto skirt = disc (centre, style.skirtRadius);
    const auto cone = [centre] (Point p) { return -0.34 * (p - centre).length(); };

    castShadow (panel, skirt.grown (-2), 4 + style.skirtRadius / 6, 0.36);
    castShadow (panel, skirt, 3, 0.5);
    mould (panel, skirt, { style.body, 1 + style.skirtRadius / 40, 1.8, cone });
}

Picture paintKnobStrip (layout::Area area, const KnobStyle& style)
{
    const auto centre = centreOf (area);

    return filmStrip (filmStripFrames,
                      [&] (int frame)
                      {
                          Canvas canvas { area };
                          paintGrip (canvas, centre, style, pointerAngle (frame));
                          paintPointer (canvas, centre, style, pointerAngle (frame));
                          paintCap (canvas, centre, style);
                          return canvas.toPicture().coarsened();
                      });
}
} // namespace mirewold::artwork
