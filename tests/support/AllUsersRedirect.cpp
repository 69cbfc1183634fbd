// JUCE keeps the all-users settings at a fixed path under /var, which root can write. Linked ahead of the C library,
// this moves that folder to $HOME/all-users for the whole process, plug-ins that it loads included.

#include <cstdlib>
#include <dlfcn.h>
#include <string>

namespace
{
std::string redirected (const std::string& path)
{
    const std::string allUsersFolder = "/var";

    if (! path.starts_with (allUsersFolder + "/.MirewoldV2"))
        return path;

    return std::getenv ("HOME") + ("/all-users" + path.substr (allUsersFolder.size()));
}

template <typename... Rest>
int forward (const char* function, const char* path, Rest... rest)
{
    auto* const next = reinterpret_cast<int (*) (const char*, Rest...)> (dlsym (RTLD_NEXT, function));
    return next (redirected (path).c_str(), rest...);
}
} // namespace

// Every function that JUCE passes a settings file's path to. Labels, because the C library's headers own the names.
#define REDIRECT(name, parameters, ...)                                                                                \
    [[gnu::visibility ("default")]] int redirected_##name parameters asm(#name);                                       \
    int redirected_##name parameters                                                                                   \
    {                                                                                                                  \
        return forward (#name, __VA_ARGS__);                                                                           \
    }

REDIRECT (access, (const char* path, int mode), path, mode)
REDIRECT (mkdir, (const char* path, unsigned mode), path, mode)
REDIRECT (open, (const char* path, int flags, unsigned mode), path, flags, mode)
REDIRECT (remove, (const char* path), path)
REDIRECT (rename, (const char* from, const char* to), from, redirected (to).c_str())
REDIRECT (stat64, (const char* path, void* status), path, status)
