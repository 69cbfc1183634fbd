/*
 * Replaces a file's content in one step and resolves paths through symbolic links. New content
 * goes to a temporary sibling, and only a complete one is renamed over the target.
 */
#include "presets/FileSystem.h"

namespace mirewold
{
namespace
{
constexpr size_t writeBufferBytes = 16384;

std::filesystem::path toPath (const juce::File& file)
{
    // Goes through char8_t, which std::filesystem::path reads as UTF-8; plain char would be taken
    // in the platform's native narrow encoding.
    const auto utf8 = file.getFullPathName().toStdString();
    return std::u8string (utf8.begin(), utf8.end());
}

bool writeNewFile (const juce::File& file, const juce::MemoryBlock& content)
{
    {
        juce::FileOutputStream stream (file, writeBufferBytes);

        if (! stream.openedOk())
            return false;

        stream << content;
        stream.flush();

        if (stream.getStatus().failed())
            return false;
    }

    // A write cut short by a full disk leaves the stream's status untouched.
    return file.getSize() == static_cast<juce::int64> (content.getSize());
}
} // namespace

bool replaceFileAtomically (const juce::File& file, const juce::MemoryBlock& content)
{
    // A sibling lies in the target's own folder, which a rename needs to be a mere swap, and the
    // random name keeps simultaneous writers apart.
    const auto aside = file.getSiblingFile (juce::Uuid().toString() + ".tmp");

    if (writeNewFile (aside, content))
    {
        // Not juce::File's move, which deletes its target first.
        std::error_code error;
        std::filesystem::rename (toPath (aside), toPath (file), error);

        if (! error)
            return true;
    }

    aside.deleteFile();
    return false;
}

std::filesystem::path resolveLinks (const juce::File& file)
{
    std::error_code ignored;
    return std::filesystem::canonical (toPath (file), ignored);
}
} // namespace mirewold
