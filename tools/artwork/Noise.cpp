/*
 * Makes gradient noise: hashed slopes at the corners of unit cells, blended smoothly across each
 * cell.
 */
#include "tools/artwork/Noise.h"

#include <cstdint>

namespace mirewold::artwork
{
namespace
{
Point slopeAt (Point corner)
{
    // Goes by way of a signed integer, since converting a negative double straight to unsigned is
    // undefined.
    const auto bits = [] (double whole) { return static_cast<std::uint32_t> (static_cast<std::int32_t> (whole)); };

    auto hash = bits (corner.x) * 0x9e3779b1u + bits (corner.y) * 0x85ebca77u + 0x51ed270bu;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash = (hash ^ hash >> 13) * 0x297a2d39u;
    hash ^= hash >> 16;
    return { (hash & 0xffff) / 32767.5 - 1, (hash >> 16) / 32767.5 - 1 };
}

double ease (double t)
{
    return t * t * t * (t * (6 * t - 15) + 10);
}
} // namespace

double noise (Point p)
{
    const Point cell { std::floor (p.x), std::floor (p.y) };
    const auto heightFrom = [&] (Point corner) { return slopeAt (cell + corner).dot (p - cell - corner); };
    const auto row = [&] (double y) {
        return std::lerp (heightFrom ({ 0, y }), heightFrom ({ 1, y }), ease (p.x - cell.x));
    };

    return std::lerp (row (0), row (1), ease (p.y - cell.y));
}

double fractalNoise (Point p, int octaves)
{
    // The recursion stops only at 0, so octaves must not be negative. Three octaves weigh 1 + 0.45
    // + 0.2025, so the sum can leave the range of noise alone.
    return octaves == 0 ? 0 : noise (p) + 0.45 * fractalNoise (p * 2.03 + Point { 17.3, 5.7 }, octaves - 1);
}
} // namespace mirewold::artwork
