/*
 * Opens the plug-in's editor inside a real X11 window and checks that it appears, reacts to clicks
 * and disappears at the right times. The fixture creates the host window, the insert and the
 * editor, then idles until the editor is visible. Since the editor works during idle calls, the
 * tests wait by idling. The last two close or destroy things from within such a call, while a
 * dialog is open.
 */
#include "editor/Layout.h"
#include "tests/platform/LibraryTest.h"
#include "tests/support/BareDisplay.h"

#include <optional>

// Last, because its macros take names that GoogleTest uses.
#include <X11/Xlib.h>

namespace mirewold::test
{
namespace
{
/** The host's own X11 window, for the plug-in to put its editor in. */
class HostWindow
{
public:
    HostWindow()
    {
        XMapWindow (display, id);
        // Waits until the server has handled the requests, so the window exists before the plug-in
        // is given its ID.
        XSync (display, False);
    }

    ~HostWindow() { XCloseDisplay (display); }

    Window findEditor() const
    {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned numChildren = 0;
        XQueryTree (display, id, &root, &parent, &children, &numChildren);

        // The first child is taken to be the editor, and 0 stands for none.
        const auto editor = numChildren > 0 ? children[0] : 0;
        XFree (children);
        return editor;
    }

    XWindowAttributes getEditorAttributes() const
    {
        XWindowAttributes attributes {};
        XGetWindowAttributes (display, findEditor(), &attributes);
        return attributes;
    }

    /** Sent to the editor and not through the pointer, which tests that run at the same time share. */
    void click (layout::Area area) const
    {
        // The width scales both axes, which relies on the editor keeping its proportions. The
        // middle of the area is used, converted from design units to the editor's pixels.
        const auto width = getEditorAttributes().width;

        for (const auto type : { ButtonPress, ButtonRelease })
        {
            XEvent event {};
            event.xbutton.type = type;
            event.xbutton.window = findEditor();
            event.xbutton.button = Button1;
            event.xbutton.x = (area.x + area.width / 2) * width / layout::designWidth;
            event.xbutton.y = (area.y + area.height / 2) * width / layout::designWidth;
            XSendEvent (display, event.xbutton.window, False, ButtonPressMask | ButtonReleaseMask, &event);
        }

        XSync (display, False);
    }

    // Must be declared before the ID, which is created through this connection.
    Display* const display = XOpenDisplay (nullptr);
    const Window id = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, 900, 400, 0, 0, 0);
};

class Windows : public LibraryTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (standInForWindowManager());
        host.emplace();
        insert = plugin.createParameters();
        open();
    }

    void open()
    {
        ASSERT_TRUE (window->open (*insert, host->id));
        ASSERT_TRUE (idleUntil (*insert, [this] { return host->findEditor() != 0; }));
        // The child can exist before it is shown, so being found is not enough for a click.
        ASSERT_TRUE (idleUntil (*insert, [this] { return host->getEditorAttributes().map_state == IsViewable; }));
    }

    /** Opens the save dialog, and acts in a turn that the host gets while the dialog is holding up its idle call. */
    void duringSaveDialog (const std::function<void()>& action)
    {
        hideDialogPrograms();
        host->click (layout::savePreset);

        // A dialog runs its own loop inside one idle call and keeps giving the host turns, so
        // reaching this many in a single call is the sign that one is open.
        constexpr int turnsOnlyADialogGives = 10;
        int numTurns = 0;

        const auto takeTurn = [&]
        {
            // Compared for equality, so that the action runs once however many turns follow.
            if (++numTurns == turnsOnlyADialogGives)
                action();
        };

        // The count also ends the loop after the action, before insert is used again. The action
        // may have destroyed it.
        for (int call = 0; call < 20000 && numTurns < turnsOnlyADialogGives; ++call)
        {
            // Starts again for each call, or the turns of ordinary idle calls would add up to a
            // false dialog.
            numTurns = 0;
            insert->idle (takeTurn);
        }

        ASSERT_GE (numTurns, turnsOnlyADialogGives) << "no dialog opened";
    }

    // Destruction runs in reverse order: the editor, then its insert, then the host window around
    // them.
    std::optional<HostWindow> host;
    std::unique_ptr<EffectParameters> insert;
    std::unique_ptr<EffectGui> window = plugin.createGui();
};
} // namespace

TEST_F (Windows, OpenInsideTheHostsOwnAndCloseAgain)
{
    EXPECT_EQ (host->getEditorAttributes().width, 825);
    EXPECT_EQ (host->getEditorAttributes().height, 333);

    // An insert that is already shown refuses a second window, and an open window refuses a second
    // insert. Neither attempt may disturb the editor that is there.
    EXPECT_FALSE (plugin.createGui()->open (*insert, host->id));
    EXPECT_FALSE (window->open (*plugin.createParameters(), host->id));
    EXPECT_NE (host->findEditor(), 0u);

    window->close();
    EXPECT_EQ (host->findEditor(), 0u);

    open();
    // Destroying the window without closing it must remove the editor as well.
    window.reset();
    EXPECT_EQ (host->findEditor(), 0u);
}

TEST_F (Windows, LetTheHostSeeWhatTheUserChanges)
{
    host->click (layout::typeB);

    EXPECT_TRUE (idleUntil (*insert, [this] { return insert->getPosition (ParameterIndex::typeB) == 1.0f; }));
    // Type A is on by default, so choosing type B must have switched it off.
    EXPECT_EQ (insert->getPosition (ParameterIndex::typeA), 0.0f);
}

TEST_F (Windows, CloseWithTheirInsertAndCanShowAnother)
{
    insert.reset();
    // The window object outlives its insert but must stop showing it at once, without an idle
    // call.
    EXPECT_EQ (host->findEditor(), 0u);

    insert = plugin.createParameters();
    open();
}

TEST_F (Windows, MayBeClosedDuringADialog)
{
    // Closes the window from inside the idle call that the dialog is holding up.
    duringSaveDialog ([this] { window->close(); });

    EXPECT_EQ (host->findEditor(), 0u);
    open();
}

TEST_F (Windows, MayLoseTheLastInsertDuringADialog)
{
    duringSaveDialog (
        [this]
        {
            // Destroys the very object whose idle call is still on the stack.
            insert.reset();
            window.reset();
            // Both objects are gone from the host's side, but the library must not be unloaded
            // before that call returns. The fixture checks at the end that the count has dropped
            // to 0.
            EXPECT_GT (plugin.library.ACFCanUnloadNow(), 0) << "its code is still running";
        });

    EXPECT_EQ (host->findEditor(), 0u);
}
} // namespace mirewold::test
