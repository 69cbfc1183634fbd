#pragma once

#include "tools/artwork/Canvas.h"

#include <string_view>

namespace mirewold::artwork
{
/** A latching key: smoked and raised when off, pressed home and lit amber when on. */
struct Key
{
    std::string_view file;
    layout::Area area;
    PixelSize frame;
    Shape cap, legend;
};

std::vector<Key> allKeys();

/** The brass surround and the well, which the background carries because they reach past the frames. */
void paintKeyWell (Canvas& panel, const Key& key);

/** Off above on. */
Picture paintKeyStates (const Key& key);
} // namespace mirewold::artwork
