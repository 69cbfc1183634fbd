/*
 * Prepares the process for showing JUCE windows and dialogs on a bare X display, by creating atoms
 * and by changing the search path for programs.
 */
#include "tests/support/BareDisplay.h"

#include <X11/Xlib.h>
#include <cstdlib>
#include <initializer_list>

bool mirewold::test::standInForWindowManager()
{
    // Never closed: a server forgets its atoms when its last client leaves.
    static auto* const display = XInitThreads() != 0 ? XOpenDisplay (nullptr) : nullptr;

    if (display == nullptr)
        return false;

    // False makes Xlib create a name that does not exist yet.
    for (const auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_STATE", "_NET_WM_PING",
                              "_NET_WM_STATE", "_NET_WM_WINDOW_TYPE" })
        XInternAtom (display, name, False);

    return true;
}

void mirewold::test::hideDialogPrograms()
{
    setenv ("PATH", "/nowhere", 1);
}
