#pragma once

#include "platform/interface/Description.h"

namespace mirewold
{
/** Describes the effect from the build's identity and a temporary processor. JUCE must be running; it may throw. */
AAX_Result GetEffectDescriptions (AAX_ICollection& collection);
} // namespace mirewold
