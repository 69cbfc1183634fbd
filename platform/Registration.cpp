/*
 * Has the plug-in describe itself into a collection that the host makes, and hands back that
 * collection's definition interface. Null pointers and failed results travel as exceptions up to
 * AAXRegisterPlugin, which traces them and returns a result code, since nothing may be thrown past
 * its noexcept.
 */
#include "platform/Registration.h"

#include "platform/EffectDescription.h"
#include "platform/Framework.h"
#include "platform/ResultError.h"

#include <cstdio>

namespace mirewold
{
namespace
{
HostObject& buildDefinition (HostInterface& host)
{
    const ExclusiveFrameworkUse framework;
    auto& collection = required (host.NewCollection());

    if (const auto result = GetEffectDescriptions (collection); result != AAX_SUCCESS)
        throw ResultError (result);

    return required (collection.QueryInterface (IID_IACFPluginDefinition));
}

void traceFailure (const HostServices& services, const char* reason)
{
    // Not on the heap: the failure may be that memory has run out.
    char text[512];
    std::snprintf (text, sizeof text, "AAXRegisterPlugin exception caught: %s", reason);
    services.trace (AAX_eTracePriorityHost_High, text);
}
} // namespace

AAX_Result AAXRegisterPlugin (HostInterface* host, HostObject** definition, const HostServices& services) noexcept
{
    try
    {
        // Clears the caller's pointer before any work, so that it holds null if building throws. A
        // null definition itself ends as AAX_ERROR_NULL_OBJECT.
        required (definition) = nullptr;
        *definition = &buildDefinition (required (host));
        return AAX_SUCCESS;
    }
    catch (const ResultError& error)
    {
        traceFailure (services, error.what());
        return error.result;
    }
    catch (const std::exception& error)
    {
        traceFailure (services, error.what());
    }
    catch (...)
    {
        traceFailure (services, "unknown");
    }

    return AAX_ERROR_UNKNOWN_EXCEPTION;
}
} // namespace mirewold
