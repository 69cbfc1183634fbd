#pragma once

#include "tools/artwork/Shape.h"

#include <string_view>

namespace mirewold::artwork
{
struct TextStyle
{
    double size;
    double tracking = 0; ///< Extra room between letters.
};

/** One line of ASCII in the panel's typeface, with the middle of its capitals at `centre`. Throws
    std::runtime_error if the font cannot be read.
*/
Shape text (std::string_view line, Point centre, TextStyle style);
} // namespace mirewold::artwork
