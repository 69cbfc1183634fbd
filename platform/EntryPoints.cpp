/*
 * Answers the host's calls to the library as a whole: registration, start-up, shut-down and
 * queries about version and unloading. They share hostServices, which ACFStartup fills,
 * ACFShutdown empties and registration passes on.
 */
#include "platform/interface/EntryPoints.h"

#include "platform/LivingObject.h"
#include "platform/Registration.h"

namespace mirewold
{
namespace
{
constexpr std::uint64_t sdkVersion = 0x0204, sdkRevision = 20204000;

HostServices hostServices;

// Only the destination decides Value, so that a plain nullptr or a wider expression converts to
// it. A null destination is skipped.
template <typename Value>
void answer (Value* destination, std::type_identity_t<Value> value)
{
    if (destination != nullptr)
        *destination = value;
}
} // namespace

AAX_Result ACFRegisterPlugin (HostInterface* host, HostObject** definition) noexcept
{
    return AAXRegisterPlugin (host, definition, hostServices);
}

AAX_Result ACFRegisterComponent (HostInterface*, std::uint32_t, HostObject** component) noexcept
{
    answer (component, nullptr);
    return AAX_SUCCESS;
}

AAX_Result ACFGetClassFactory (HostInterface*, LibraryObject** factory) noexcept
{
    answer (factory, nullptr);
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result ACFCanUnloadNow() noexcept
{
    // The count doubles as the result: 0 equals AAX_SUCCESS, and anything else means that objects
    // still live.
    return LivingObject::count();
}

AAX_Result ACFStartup (HostInterface* host) noexcept
{
    if (host != nullptr)
        hostServices.hold (*host);
    else
        hostServices.release();

    return AAX_SUCCESS;
}

AAX_Result ACFShutdown() noexcept
{
    hostServices.release();
    return AAX_SUCCESS;
}

AAX_Result ACFGetSDKVersion (std::uint64_t* version) noexcept
{
    // The version fills the upper 32 bits and the revision the lower.
    answer (version, sdkVersion << 32 | sdkRevision);
    return AAX_SUCCESS;
}
} // namespace mirewold
