#pragma once

#include "tools/artwork/Canvas.h"

namespace mirewold::artwork
{
/** Everything on the panel around the eight knobs: dials, marks, numbers, units and the knobs' skirts. */
void paintScales (Canvas& panel);
} // namespace mirewold::artwork
