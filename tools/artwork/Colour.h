/*
 * Holds a colour with its opacity and derives fainter, darker or mixed ones from it, leaving the
 * original as it was.
 */
#pragma once

#include <cmath>

namespace mirewold::artwork
{
/** A colour as the screen shows it, each part from 0 to 1, not premultiplied. */
struct Colour
{
    double red = 0, green = 0, blue = 0, alpha = 1;

    // Expects 0xRRGGBB: 0xff8000 gives 1, about 0.5 and 0. Higher bits would push red above 1.
    static constexpr Colour fromHex (unsigned rgb)
    {
        return { (rgb >> 16) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0 };
    }

    constexpr Colour faded (double opacity) const { return { red, green, blue, alpha * opacity }; }
    // Nothing is clamped, so a factor above 1 may leave the range.
    constexpr Colour dimmed (double factor) const { return { red * factor, green * factor, blue * factor, alpha }; }

    Colour towards (Colour other, double share) const
    {
        return { std::lerp (red, other.red, share), std::lerp (green, other.green, share),
                 std::lerp (blue, other.blue, share), std::lerp (alpha, other.alpha, share) };
    }
};
} // namespace mirewold::artwork
