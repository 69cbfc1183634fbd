/*
 * Opens a shared library and looks up its symbols, turning a null from dlopen or dlsym into an
 * exception with dlerror's text.
 */
#include "tools/host/PluginLibrary.h"

#include <dlfcn.h>
#include <stdexcept>

namespace mirewold
{
namespace
{
void* loaded (void* address)
{
    if (address == nullptr)
        throw std::runtime_error (std::string ("cannot load the plug-in: ") + dlerror());

    return address;
}
} // namespace

// RTLD_NOW makes an unresolved function fail here and not at its first call.
PluginLibrary::PluginLibrary (const char* path) : handle (loaded (dlopen (path, RTLD_NOW | RTLD_LOCAL))) {}

void PluginLibrary::Closer::operator() (void* library) const
{
    dlclose (library);
}

void* PluginLibrary::findSymbol (const char* name) const
{
    return loaded (dlsym (handle.get(), name));
}
} // namespace mirewold
