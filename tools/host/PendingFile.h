#pragma once

#include <filesystem>

namespace mirewold
{
/** A file that is written beside its destination and takes that name only when it is complete. Left uncommitted, by an
    error or an interrupt, it leaves the folder as it was. One at a time. Failures throw.
*/
class PendingFile
{
public:
    explicit PendingFile (const std::filesystem::path& destination);
    PendingFile (const PendingFile&) = delete;
    ~PendingFile();

    int getDescriptor() const { return descriptor; }
    void commit();

    [[noreturn]] void fail (const std::string& reason) const;

private:
    void refuseProtectedTarget() const;

    const std::filesystem::path givenPath;
    std::filesystem::path target, temporary;
    int descriptor = -1;
};
} // namespace mirewold
