/*
 * Builds figures as functions that give the distance to an edge, and combines them by wrapping one
 * function in another. Each operation captures copies of its operands, so a result stays valid
 * after they are gone. Bounds are worked out beside each function and must enclose the figure.
 * Strokes and polygons are both lists of segments, and differ in whether the winding decides what
 * is inside.
 */
#include "tools/artwork/Shape.h"

#include <limits>

namespace mirewold::artwork
{
namespace
{
struct Segment
{
    Point from, to;

    double squaredDistance (Point p) const
    {
        const auto along = to - from;
        // The nearest place on the segment, as a share from 0 to 1 of its length. The tiny minimum
        // avoids 0 / 0 when both ends coincide; the distance is then the one to that point.
        const auto share = std::clamp ((p - from).dot (along) / std::max (along.dot (along), 1e-12), 0.0, 1.0);
        const auto gap = p - from - along * share;
        return gap.dot (gap);
    }

    /** 1 or -1, by direction, if this crosses the level line to the right of p. */
    int winding (Point p) const
    {
        // An end exactly on the level counts as above it in the picture, so a corner shared by two
        // segments isn't counted twice. At level 5, a segment from y 0 to 5 doesn't cross, but its
        // successor from 5 to 10 does. Horizontal segments leave at the first test, before the
        // division by their height of 0.
        if ((from.y <= p.y) == (to.y <= p.y) || std::lerp (from.x, to.x, (p.y - from.y) / (to.y - from.y)) < p.x)
            return 0;

        return to.y > from.y ? 1 : -1;
    }
};

// Needs at least one segment. Bounds take in the first start and then each end, which is enough
// because segments follow on from each other or form closed loops.
Shape fromSegments (const std::vector<Segment>& segments, bool filled)
{
    Bounds bounds { segments.front().from, segments.front().from };

    for (const auto& segment : segments)
        bounds = bounds.including (segment.to);

    return { bounds, [segments, filled] (Point p)
             {
                 auto nearest = std::numeric_limits<double>::max();
                 auto winding = 0;

                 for (const auto& segment : segments)
                 {
                     nearest = std::min (nearest, segment.squaredDistance (p));
                     winding += segment.winding (p);
                 }

                 // A hole that runs against its outer contour adds 1 - 1 = 0 and counts as
                 // outside. The root is taken once, after the search through squares.
                 return filled && winding != 0 ? -std::sqrt (nearest) : std::sqrt (nearest);
             } };
}
} // namespace

Shape Shape::moved (Point offset) const
{
    return { { bounds.from + offset, bounds.to + offset },
             [*this, offset] (Point p) { return distance (p - offset); } };
}

Shape Shape::grown (double margin) const
{
    return { bounds.expanded (margin), [*this, margin] (Point p) { return distance (p) - margin; } };
}

Shape Shape::outline (double width) const
{
    // The absolute value makes the old edge the middle of the line, so a width of 5 reaches 2.5 to
    // either side. Growing the shape widens the bounds as well.
    return Shape { bounds, [*this] (Point p) { return std::abs (distance (p)); } }.grown (width / 2);
}

Shape Shape::without (const Shape& hole) const
{
    // Inside the hole its negated distance is positive and wins. Cutting adds nothing, so the
    // bounds can stay.
    return { bounds, [*this, hole] (Point p) { return std::max (distance (p), -hole.distance (p)); } };
}

Shape Shape::joined (const Shape& other, double fillet) const
{
    return { bounds.including (other.bounds.from).including (other.bounds.to), [*this, other, fillet] (Point p)
             {
                 const auto a = distance (p), b = other.distance (p);
                 const Point overlap { std::max (fillet - a, 0.0), std::max (fillet - b, 0.0) };
                 // With a fillet of 2 and both distances 0.5, the result is 2 - 2.12 = -0.12: a
                 // place just outside both figures becomes part of the corner. With a fillet of 0
                 // the edge is that of the plain union.
                 return std::max (fillet, std::min (a, b)) - overlap.length();
             } };
}

Shape disc (Point centre, double radius)
{
    // A single point, grown to the radius, which also gives the bounds their size.
    return Shape { { centre, centre }, [centre] (Point p) { return (p - centre).length(); } }.grown (radius);
}

Shape box (Bounds bounds, double cornerRadius)
{
    // Measures from a smaller box without its rounding and takes the radius off at the end. For a
    // box from 0 to 12 with radius 2, reach is 4: the place (12, 6) gives 2 - 2 = 0, on the edge,
    // and the corner (12, 12) gives 2.83 - 2 = 0.83, outside.
    const auto centre = bounds.centre(), reach = bounds.expanded (-cornerRadius).size() * 0.5;

    return { bounds, [=] (Point p)
             {
                 const auto x = std::abs (p.x - centre.x) - reach.x, y = std::abs (p.y - centre.y) - reach.y;
                 const Point outside { std::max (x, 0.0), std::max (y, 0.0) };
                 return outside.length() + std::min (std::max (x, y), 0.0) - cornerRadius;
             } };
}

// Needs two points or more. Both ends come out round, as distance is measured to the end points
// too.
Shape stroke (const Path& path, double width)
{
    std::vector<Segment> segments;

    for (std::size_t i = 1; i < path.size(); ++i)
        segments.push_back ({ path[i - 1], path[i] });

    return fromSegments (segments, false).grown (width / 2);
}

Shape polygon (const std::vector<Path>& contours)
{
    std::vector<Segment> segments;

    // The last point is joined to the first, so a contour needn't repeat its start.
    for (const auto& contour : contours)
        for (std::size_t i = 0; i < contour.size(); ++i)
            segments.push_back ({ contour[i], contour[(i + 1) % contour.size()] });

    return fromSegments (segments, true);
}

Path trace (const std::function<Point (double)>& curve, int steps)
{
    Path path;

    // Includes both ends, which makes steps + 1 points.
    for (auto step = 0; step <= steps; ++step)
        path.push_back (curve (double (step) / steps));

    return path;
}

Path arc (Point centre, double radius, double fromAngle, double toAngle)
{
    return trace ([=] (double t) { return centre + polar (radius, std::lerp (fromAngle, toAngle, t)); }, 64);
}
} // namespace mirewold::artwork
