// JUCE keeps the all-users settings at a fixed path under /var, which root can write. Linked ahead of the C library,
// this moves that folder to $HOME/all-users for the whole process, plug-ins that it loads included.

#include <cstdlib>
#include <dlfcn.h>
#include <string>

namespace
{
/** Allocates nothing for any other path: JUCE opens files between fork and exec, where that can hang. */
class Redirected
{
public:
    explicit Redirected (const char* givenPath) : path (givenPath)
    {
        if (std::string_view (path).starts_with ("/var/.MirewoldV2"))
            moved = std::getenv ("HOME") + std::string ("/all-users") + (path + std::size ("/var") - 1);
    }

    operator const char*() const { return moved.empty() ? path : moved.c_str(); }

private:
    const char* path;
    std::string moved;
};
} // namespace

// Every function that JUCE passes a settings file's path to. Labels, because the C library's headers own the names.
#define REDIRECT(name, parameters, ...)                                                                                \
    [[gnu::visibility ("default")]] int redirected_##name parameters asm(#name);                                       \
    int redirected_##name parameters                                                                                   \
    {                                                                                                                  \
        static auto* const next = reinterpret_cast<int (*) parameters> (dlsym (RTLD_NEXT, #name));                     \
        return next (__VA_ARGS__);                                                                                     \
    }

REDIRECT (access, (const char* path, int mode), Redirected (path), mode)
REDIRECT (mkdir, (const char* path, unsigned mode), Redirected (path), mode)
REDIRECT (open, (const char* path, int flags, unsigned mode), Redirected (path), flags, mode)
REDIRECT (remove, (const char* path), Redirected (path))
REDIRECT (rename, (const char* from, const char* to), Redirected (from), Redirected (to))
REDIRECT (stat64, (const char* path, void* status), Redirected (path), status)
