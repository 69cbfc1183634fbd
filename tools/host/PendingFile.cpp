/*
 * Writes to a temporary file beside the destination and renames it over the target, so that name
 * holds the old contents until the new are complete. The constructor resolves links, checks the
 * target and opens the temporary; the caller writes through the descriptor and ends with commit.
 * The destructor closes and unlinks either way. A file-wide pointer lets the signal handler find
 * the temporary, which is why there can be just one at a time.
 */
#include "tools/host/PendingFile.h"

#include "tools/host/FileError.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace mirewold
{
namespace
{
std::atomic<const char*> pathToRemove { nullptr };

void removeAndEnd (int signal)
{
    if (const auto* path = pathToRemove.load())
        unlink (path);

    // With the default action back in place, the raised signal ends the process, and the parent
    // sees which signal it was.
    std::signal (signal, SIG_DFL);
    std::raise (signal);
}

void removeWhenInterrupted (const char* path)
{
    pathToRemove = path;

    // signal returns the previous handler, so a signal that was ignored, as SIGHUP is under nohup,
    // is set back to ignored.
    for (const auto signal : { SIGHUP, SIGINT, SIGTERM, SIGXFSZ })
        if (std::signal (signal, removeAndEnd) == SIG_IGN)
            std::signal (signal, SIG_IGN);
}
} // namespace

PendingFile::PendingFile (const std::filesystem::path& destination) : givenPath (destination)
{
    // Through any link, so that the link survives.
    std::error_code error;
    target = std::filesystem::weakly_canonical (destination, error);

    if (error)
        fail (error.message());

    refuseProtectedTarget();

    // In the target's own folder, because rename cannot cross file systems.
    temporary = target.parent_path() / (".mirewold-" + std::to_string (getpid()) + ".part");
    descriptor = open (temporary.c_str(), O_RDWR | O_CREAT | O_EXCL, 0666);

    if (descriptor < 0)
        fail (std::strerror (errno));

    removeWhenInterrupted (temporary.c_str());
}

PendingFile::~PendingFile()
{
    close (descriptor);
    // After a commit this name is gone and the call has nothing to remove. The pointer is cleared
    // last, so an interrupt before that still cleans up.
    unlink (temporary.c_str());
    pathToRemove = nullptr;
}

// Renaming would replace a device or a read-only file as readily as any other.
void PendingFile::refuseProtectedTarget() const
{
    if (! exists (target))
        return;

    if (! is_regular_file (target))
        fail ("it is not a regular file");

    if (access (target.c_str(), W_OK) != 0)
        fail (std::strerror (errno));
}

void PendingFile::commit()
{
    // The rename brings the temporary's mode along, so an existing target's permissions are copied
    // to it first.
    if (exists (target))
        permissions (temporary, status (target).permissions());

    // The data is flushed before the rename, so that a crash does not leave the name on a
    // half-written file.
    if (fsync (descriptor) != 0 || std::rename (temporary.c_str(), target.c_str()) != 0)
        fail (std::strerror (errno));
}

void PendingFile::fail (const std::string& reason) const
{
    throw FileError ("write", givenPath, reason);
}
} // namespace mirewold
