#pragma once

#include "platform/interface/Effect.h"

#include <filesystem>

// What the command line sets on an insert. Failures throw.
namespace mirewold
{
void applyPreset (EffectParameters& insert, const std::filesystem::path& file);

/** Takes ID=VALUE, where the value is a plain number or the name of a choice. */
void applyAssignment (EffectParameters& insert, const std::string& assignment);

/** What a parameter accepts, in words. */
std::string describeValues (const ParameterInfo& parameter);

std::string toLowerCase (std::string text);
} // namespace mirewold
