#pragma once

#include "tools/artwork/Geometry.h"

namespace mirewold::artwork
{
/** Smooth noise within -1 to 1, with features one unit across. It depends on the place alone, so every run paints
    the same pictures.
*/
double noise (Point p);

/** Noise with ever finer, fainter copies of itself on top. */
double fractalNoise (Point p, int octaves);
} // namespace mirewold::artwork
