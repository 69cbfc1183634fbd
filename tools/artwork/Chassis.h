#pragma once

#include "tools/artwork/Canvas.h"

namespace mirewold::artwork
{
/** The outer radius of the two dials, around which the faceplate swells. */
inline constexpr double dialRadius = 104;

/** The bare unit: a steel front between oak cheeks, its enamelled faceplate and the two displays. */
void paintChassis (Canvas& panel);
} // namespace mirewold::artwork
