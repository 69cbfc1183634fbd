#pragma once

#include "tools/artwork/Lighting.h"

namespace mirewold::artwork
{
/** A knob is a skirt, a fluted grip on top of it and a brass cap, with a pointer across the first two. */
struct KnobStyle
{
    Material body;
    Colour pointer;
    double skirtRadius, gripRadius, capRadius;
    int flutes;
    double fluteDepth, pointerWidth;
};

inline constexpr KnobStyle largeKnob { material::bakelite, palette::chalk, 61, 48, 26, 11, 4.4, 4.4 };
inline constexpr KnobStyle mediumKnob { material::ivory, palette::peat, 29, 23, 10, 9, 2.2, 3.2 };
inline constexpr KnobStyle smallKnob { material::ivory, palette::peat, 19.5, 16, 6, 9, 1.5, 2.8 };

/** Where the pointer stands in a frame of the strip. */
double pointerAngle (int frame);

/** The skirt and its shadow look the same at every angle, so the background carries them once and spares the strips
    129 copies.
*/
void paintKnobSkirt (Canvas& panel, Point centre, const KnobStyle& style);

Picture paintKnobStrip (layout::Area area, const KnobStyle& style);
} // namespace mirewold::artwork
