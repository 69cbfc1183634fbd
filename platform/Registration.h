#pragma once

#include "platform/HostServices.h"

namespace mirewold
{
/** Builds the description on the host's interface, and turns whatever goes wrong into a trace and a result. */
AAX_Result AAXRegisterPlugin (HostInterface* host, HostObject** definition, const HostServices& services) noexcept;
} // namespace mirewold
