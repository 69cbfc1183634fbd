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

/** The reason for a file that was looked for and not found. */
inline std::string whyMissing (const std::error_code& error)
{
    return error && error != std::errc::no_such_file_or_directory ? error.message() : "there is no such file";
}
} // namespace mirewold
