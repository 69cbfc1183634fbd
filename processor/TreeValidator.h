#pragma once

#include <cstddef>

namespace mirewold
{
/** Whether the data starts with one complete, well-formed tree in JUCE's binary form; bytes may follow it.

    JUCE's own reader trusts its input: it takes any text for a tree, allocates whatever a count claims and recurses
    without limit. This check allocates nothing, and its time is linear in the size of the data.
*/
bool startsWithWellFormedTree (const void* data, std::size_t size);
} // namespace mirewold
