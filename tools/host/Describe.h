#pragma once

#include "tools/host/Plugin.h"

namespace mirewold
{
/** Prints the identity and the components that the plug-in registered, and the parameters of an insert. */
void describe (const Plugin& plugin);

const char* nameOf (AAX_EStemFormat format);
} // namespace mirewold
