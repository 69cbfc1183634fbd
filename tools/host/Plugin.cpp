/*
 * Starts the library, has it describe itself to the registry, and then finds or creates what was
 * registered. Components and creation procs are both read from the registry, so they depend on the
 * constructor having succeeded.
 */
#include "tools/host/Plugin.h"

#include <stdexcept>

namespace mirewold
{
Plugin::Plugin (const char* libraryPath) : library (libraryPath)
{
    HostObject* definition = nullptr;
    library.ACFStartup (&registry);

    if (library.ACFRegisterPlugin (&registry, &definition) != AAX_SUCCESS)
    {
        // The destructor does not run when a constructor throws, so the startup is undone here,
        // before the library member closes.
        library.ACFShutdown();
        throw std::runtime_error ("cannot register the plug-in: " + registry.lastTrace);
    }
}

const ComponentRecord& Plugin::findComponent (int numChannels) const
{
    // A component whose output format differs from its input is passed over, even if its channel
    // count fits.
    for (const auto& component : registry.effect.components)
        if (channelCountOf (component.getInput()) == numChannels && component.getOutput() == component.getInput())
            return component;

    throw std::runtime_error ("the plug-in takes mono or stereo, not " + std::to_string (numChannels) + " channels");
}

std::unique_ptr<EffectParameters> Plugin::createParameters() const
{
    auto* object = create (kAAX_ProcPtrID_Create_EffectParameters);
    return std::unique_ptr<EffectParameters> (static_cast<EffectParameters*> (object));
}

std::unique_ptr<EffectGui> Plugin::createGui() const
{
    return std::unique_ptr<EffectGui> (static_cast<EffectGui*> (create (kAAX_ProcPtrID_Create_EffectGUI)));
}

LibraryObject* Plugin::create (ProcPtrId id) const
{
    // An id with no registered proc makes at throw std::out_of_range; a proc that returns null
    // leads to the error below.
    if (auto* object = registry.effect.creationProcs.at (id)())
        return object;

    throw std::runtime_error ("the plug-in could not be created");
}
} // namespace mirewold
