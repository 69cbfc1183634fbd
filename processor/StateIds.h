#pragma once

// Stored projects and presets hold these names: never respell them.
namespace mirewold::StateId
{
inline constexpr auto currentPreset = "Current_Selected_Preset";
inline constexpr auto presetModified = "Preset_Has_Been_Modified";

inline constexpr auto parameterNode = "PARAM";
inline constexpr auto parameterId = "id";
inline constexpr auto parameterValue = "value";
} // namespace mirewold::StateId
