#pragma once

#include "tools/artwork/Canvas.h"
#include "tools/artwork/Palette.h"

/* Turns flat shapes into solid things, all lit by one soft lamp above and to the left of the panel. */
namespace mirewold::artwork
{
struct Material
{
    Colour colour;
    double shine;       ///< How strongly it mirrors the lamp.
    double polish;      ///< How tight that reflection is.
    bool metal = false; ///< Metal tints what it mirrors.
};

namespace material
{
inline constexpr Material enamel { palette::moss, 0.05, 10 };
inline constexpr Material steel { palette::slate, 0.05, 6 };
inline constexpr Material wood { palette::oak, 0.1, 9 };
inline constexpr Material bakelite { palette::peat, 0.3, 10 };
inline constexpr Material smokedGlass { palette::slate, 0.3, 14 };
inline constexpr Material ivory { palette::ivory, 0.16, 20 };
inline constexpr Material brass { palette::brass, 1.3, 7, true };
} // namespace material

struct Surface
{
    Material material;
    double bevel = 1;     ///< The width of the rounded edge.
    double steepness = 2; ///< The slope at the very edge; negative for a hollow.
    Field relief {};      ///< Height on top of the bevel.
    Field tone {};        ///< Scales the material's colour.
};

void mould (Canvas& canvas, const Shape& shape, const Surface& surface);

/** The shadow of a shape that stands `height` above what has been painted so far. */
void castShadow (Canvas& canvas, const Shape& shape, double height, double opacity = 0.6);

/** A hole with a lit lower lip and a floor in its rim's shadow. */
void carve (Canvas& canvas, const Shape& shape, Colour floor, double depth);

/** The tone of metal faced on a lathe: fine rings, and two bright sectors in line with the lamp. */
Field spunAround (Point centre);

/** The relief of a spherical cap that reaches `slope` at `radius`; a dish if the slope is negative. */
Field domeAround (Point centre, double radius, double slope);

/** The direction of the lamp across the panel, one unit long. */
inline constexpr Point towardsLight { -0.5, -0.866 };
} // namespace mirewold::artwork
