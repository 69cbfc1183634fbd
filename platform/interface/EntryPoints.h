#pragma once

#include "platform/interface/Description.h"

// All that the library exports. Any thread may call these.
#pragma GCC visibility push(default)

namespace mirewold
{
extern "C"
{
    /** Describes the plug-in to the host. Failures are traced through the host that ACFStartup was given. */
    AAX_Result ACFRegisterPlugin (HostInterface* host, HostObject** definition) noexcept;

    AAX_Result ACFRegisterComponent (HostInterface* host, std::uint32_t index, HostObject** component) noexcept;
    AAX_Result ACFGetClassFactory (HostInterface* host, LibraryObject** factory) noexcept;

    /** The number of the library's objects that are still alive: at 0 it may be unloaded. */
    AAX_Result ACFCanUnloadNow() noexcept;

    /** Keeps the first host that it is given, until it is given null or ACFShutdown is called. */
    AAX_Result ACFStartup (HostInterface* host) noexcept;
    AAX_Result ACFShutdown() noexcept;

    AAX_Result ACFGetSDKVersion (std::uint64_t* version) noexcept;
}
} // namespace mirewold

#pragma GCC visibility pop
