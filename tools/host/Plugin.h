#pragma once

#include "tools/host/PluginLibrary.h"
#include "tools/host/Registry.h"

namespace mirewold
{
/** The library, started and registered. It must outlive all that it creates. Failures throw. */
class Plugin
{
public:
    explicit Plugin (const char* libraryPath);
    ~Plugin() { library.ACFShutdown(); }

    const Registry& getRegistry() const { return registry; }
    const ComponentRecord& findComponent (int numChannels) const;

    std::unique_ptr<EffectParameters> createParameters() const;
    std::unique_ptr<EffectGui> createGui() const;

    const PluginLibrary library;

private:
    LibraryObject* create (ProcPtrId) const;

    Registry registry;
};
} // namespace mirewold
