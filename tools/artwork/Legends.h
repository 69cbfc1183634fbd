#pragma once

#include "tools/artwork/Canvas.h"

namespace mirewold::artwork
{
/** The names of the controls and their groups, the name plate and the maker's emblem. */
void paintLegends (Canvas& panel);
} // namespace mirewold::artwork
