#pragma once

namespace mirewold::test
{
/** JUCE's windows use atoms that only a window manager creates, and on a display without one, such as Xvfb, Xlib
    then ends the process. This creates them. Returns whether there is a display at all.
*/
bool standInForWindowManager();

/** With no desktop's dialog program to be found, JUCE shows its own, which a test can reach. */
void hideDialogPrograms();
} // namespace mirewold::test
