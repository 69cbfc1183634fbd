#pragma once

#include <juce_core/juce_core.h>

#include <filesystem>

namespace mirewold
{
/** Writes aside and swaps, so that whatever fails, and whoever else is writing, the file holds either its old content
    or all of the new. Returns whether it holds the new.
*/
[[nodiscard]] bool replaceFileAtomically (const juce::File& file, const juce::MemoryBlock& content);

/** The one path that a file has however it is reached, or an empty one if it cannot be reached at all. */
std::filesystem::path resolveLinks (const juce::File& file);
} // namespace mirewold
