#pragma once

#include "tools/artwork/Geometry.h"

#include <vector>

namespace mirewold::artwork
{
/** A figure, told by each place's distance to its edge, negative inside. Smooth edges, bevels and soft shadows all
    follow from that one number.
*/
struct Shape
{
    Bounds bounds;
    Field distance;

    Shape moved (Point offset) const;
    Shape grown (double margin) const;
    Shape outline (double width) const;
    Shape without (const Shape& hole) const;

    /** The union of the two, with the corners where they meet filled to the given radius. */
    Shape joined (const Shape& other, double fillet = 0) const;
};

using Path = std::vector<Point>;

Shape disc (Point centre, double radius);
Shape box (Bounds bounds, double cornerRadius = 0);
Shape stroke (const Path& path, double width);

/** The inside of closed paths. One that runs the other way round cuts a hole. */
Shape polygon (const std::vector<Path>& contours);

/** A curve as a path, sampled from 0 to 1. */
Path trace (const std::function<Point (double)>& curve, int steps = 32);
Path arc (Point centre, double radius, double fromAngle, double toAngle);
} // namespace mirewold::artwork
