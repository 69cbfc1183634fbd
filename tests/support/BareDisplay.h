#pragma once

namespace mirewold::test
{
/** JUCE's windows use atoms that only a window manager creates, and on a display without one, such as Xvfb, Xlib
    then ends the process. This creates them. Returns whether there is a display at all.
*/
bool standInForWindowManager();
} // namespace mirewold::test
