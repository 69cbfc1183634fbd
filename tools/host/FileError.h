#pragma once

#include <filesystem>
#include <stdexcept>

namespace mirewold
{
/** Reads as "cannot ACTION 'PATH': REASON". */
struct FileError : std::runtime_error
{
    FileError (const std::string& action, const std::filesystem::path& path, const std::string& reason)
        : runtime_error ("cannot " + action + " '" + path.string() + "': " + reason)
    {
    }
};
} // namespace mirewold
