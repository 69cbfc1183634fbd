#pragma once

#include "editor/Layout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace mirewold::artwork
{
/** A place on the panel or a step across it, in design units, with y running downwards. */
struct Point
{
    double x = 0, y = 0;

    Point operator+ (Point other) const { return { x + other.x, y + other.y }; }
    Point operator- (Point other) const { return { x - other.x, y - other.y }; }
    Point operator* (double factor) const { return { x * factor, y * factor }; }

    double dot (Point other) const { return x * other.x + y * other.y; }
    double length() const { return std::sqrt (dot (*this)); }

    /** In radians, clockwise from twelve o'clock, as are all angles here. */
    double angle() const { return std::atan2 (x, -y); }
};

/** An upright rectangle, by its top left and bottom right corners. */
struct Bounds
{
    Point from, to;

    static Bounds around (Point centre, Point size) { return { centre - size * 0.5, centre + size * 0.5 }; }

    static Bounds of (layout::Area area)
    {
        return { { double (area.x), double (area.y) },
                 { double (area.x + area.width), double (area.y + area.height) } };
    }

    Point centre() const { return (from + to) * 0.5; }
    Point size() const { return to - from; }
    bool contains (Point p) const { return p.x >= from.x && p.x <= to.x && p.y >= from.y && p.y <= to.y; }
    Bounds expanded (double margin) const { return { from - Point { margin, margin }, to + Point { margin, margin } }; }

    Bounds including (Point p) const
    {
        return { { std::min (from.x, p.x), std::min (from.y, p.y) }, { std::max (to.x, p.x), std::max (to.y, p.y) } };
    }
};

/** A number for every place on the panel: a distance, a height or a tone. */
using Field = std::function<double (Point)>;

inline constexpr double pi = std::numbers::pi;

/** The controls mirror about this line, which lies one unit left of the window's middle. */
inline constexpr double axisX = layout::gainReductionLed.x + layout::gainReductionLed.width / 2.0;

inline Point centreOf (layout::Area area)
{
    return Bounds::of (area).centre();
}

inline Point polar (double radius, double angle)
{
    return { radius * std::sin (angle), -radius * std::cos (angle) };
}

/** Eases from 0 at `from` to 1 at `to`, which may be the smaller of the two. */
inline double smoothStep (double from, double to, double value)
{
    const auto t = std::clamp ((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}
} // namespace mirewold::artwork
