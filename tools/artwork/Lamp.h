#pragma once

#include "tools/artwork/Canvas.h"

namespace mirewold::artwork
{
/** The bezel of the gain-reduction lamp and the rays around it. */
void paintLampSetting (Canvas& panel);

/** The lamp's cut-glass jewel, from dark in frame 0 to brightest in the last. */
Picture paintLampStrip();
} // namespace mirewold::artwork
