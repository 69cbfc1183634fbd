/*
 * Looks a property up by linear search, so the first entry wins if one was added twice.
 */
#include "tools/host/Registry.h"

namespace mirewold
{
std::uint32_t PropertyRecord::operator[] (AAX_EProperty wanted) const
{
    for (const auto& [property, value] : entries)
        if (property == wanted)
            return value;

    return 0;
}
} // namespace mirewold
