/*
 * Shades flat shapes as if they stood out of the panel or were sunk into it. For each place, mould
 * has downhill add up the slope of the bevel and the relief, and shade turns that slope into a
 * colour. castShadow and carve work with shifted, blurred copies of the shape instead. They all
 * take the lamp's direction from towardsLight, so highlights and shadows agree.
 */
#include "tools/artwork/Lighting.h"

#include "tools/artwork/Noise.h"

namespace mirewold::artwork
{
namespace
{
constexpr double lightElevation = 0.8;

Point gradient (const Field& field, Point p, double valueAtP)
{
    constexpr double step = 0.05;
    return Point { field (p + Point { step, 0 }) - valueAtP, field (p + Point { 0, step }) - valueAtP } * (1 / step);
}

/** The way that the surface falls at p, as long as it is steep. */
Point downhill (const Shape& shape, const Surface& surface, Point p)
{
    const auto distance = shape.distance (p);
    Point fall;

    // Distance is negative inside, so nearEdge runs from 0 where the bevel begins to 1 at the rim.
    // The test keeps a negative base out of pow, and min holds places just outside at full
    // steepness.
    if (const auto nearEdge = 1 + distance / surface.bevel; nearEdge > 0)
        fall = gradient (shape.distance, p, distance) * (surface.steepness * std::pow (std::min (nearEdge, 1.0), 1.6));

    // An empty std::function throws when called, so relief is tested here, as tone is in mould.
    // The gradient points uphill, hence the minus.
    return surface.relief ? fall - gradient (surface.relief, p, surface.relief (p)) : fall;
}

Colour shade (const Material& material, Point fall, double tone)
{
    const auto up = 1 / std::sqrt (1 + fall.dot (fall));
    const auto lean = fall.dot (towardsLight) * up;
    const auto facing = [&] (double elevation)
    { return std::max (lean * std::cos (elevation) + up * std::sin (elevation), 0.0); };

    const auto halfwayToViewer = (lightElevation + pi / 2) / 2;
    const auto mirrored = material.shine * std::pow (facing (halfwayToViewer), 4 * material.polish);
    // Dividing by the sine brings a level surface out at 1, so a flat non-metal keeps its own
    // colour apart from the mirrored light.
    const auto diffuse = 0.2 + 0.8 * facing (lightElevation) / std::sin (lightElevation);
    const auto bounce = 0.5 * smoothStep (-0.3, -0.85, lean); // off the panel, into the side that the lamp misses

    const auto tinted = material.metal ? 0.06 + 0.62 * diffuse * diffuse + mirrored + 0.5 * bounce : diffuse;
    const auto white = (material.metal ? 0.2 * mirrored : mirrored) + 0.16 * material.shine * bounce;

    // Light adds up in proportion to the square of what the screen shows, near enough.
    const auto lit = [&] (double part) { return std::sqrt (part * part * tone * tone * tinted + white); };
    return { lit (material.colour.red), lit (material.colour.green), lit (material.colour.blue) };
}
} // namespace

void mould (Canvas& canvas, const Shape& shape, const Surface& surface)
{
    const auto lit = [&] (Point p)
    { return shade (surface.material, downhill (shape, surface, p), surface.tone ? surface.tone (p) : 1); };

    canvas.fill (shape, lit);
}

void castShadow (Canvas& canvas, const Shape& shape, double height, double opacity)
{
    // The first shadow is thrown away from the lamp, 2.8 units for a height of 4, and the second
    // stays put to darken the line of contact. Both have to be painted before the shape itself.
    canvas.fillBlurred (shape.moved (towardsLight * (-0.7 * height)), palette::black.faded (opacity), height);
    canvas.fillBlurred (shape, palette::black.faded (opacity), 0.8 + 0.15 * height);
}

void carve (Canvas& canvas, const Shape& shape, Colour floor, double depth)
{
    // With this shift the floor is dimmed to 0.2 along the wall nearest the lamp, but only to
    // about 0.86 along the opposite one.
    const auto litFloor = shape.moved (towardsLight * (-0.6 * depth));

    canvas.fillBlurred (shape.grown (0.4).moved (towardsLight * 0.6), palette::black.faded (0.45), 0.8);
    canvas.fillBlurred (shape.moved (towardsLight * -1), palette::chalk.faded (0.24), 0.6);
    canvas.fill (shape, [&] (Point p)
                 { return floor.dimmed (1 - 0.8 * smoothStep (-depth, depth / 2, litFloor.distance (p))); });
}

Field spunAround (Point centre)
{
    return [centre] (Point p)
    {
        // Keeps the centre itself from dividing 0 by 0.
        const auto radius = std::max ((p - centre).length(), 1e-6);
        const auto inLine = std::abs ((p - centre).dot (towardsLight)) / radius;
        return 0.8 + 0.2 * inLine * inLine + 0.36 * std::pow (inLine, 14) + 0.05 * noise ({ radius * 0.7, 0.5 });
    };
}

Field domeAround (Point centre, double radius, double slope)
{
    return [=] (Point p) { return -slope * (p - centre).dot (p - centre) / (2 * radius); };
}
} // namespace mirewold::artwork
