#pragma once

#include "tools/artwork/Canvas.h"

#include <string_view>

namespace mirewold::artwork
{
struct PresetButton
{
    std::string_view file;
    layout::Area area;
    Shape icon; ///< In pixels from the area's top left corner.
};

std::vector<PresetButton> allPresetButtons();

/** The cap under the icon, exactly as large as what takes the click. The background carries it, because the button
    draws only into its upper half.
*/
void paintPresetButtonCap (Canvas& panel, const PresetButton& button);

/** Released above pressed. */
Picture paintPresetButtonStates (const PresetButton& button);
} // namespace mirewold::artwork
