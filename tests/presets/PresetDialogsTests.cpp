/*
 * Runs the real preset dialogs without a user. Each test posts a message first and then opens a
 * dialog, whose modal loop delivers that message; the message types, clicks, or removes the
 * plug-in, and ends by cancelling whatever is still modal. Without that last step the call that
 * opened the dialog would not return.
 */
#include "tests/support/BareDisplay.h"
#include "tests/support/PluginTest.h"

namespace mirewold::test
{
namespace
{
// Searches depth first, the parent itself before its children, and returns the first match or
// null. An empty name matches any control of the type.
template <typename Control>
Control* findIn (juce::Component& parent, const juce::String& name = {})
{
    if (auto* control = dynamic_cast<Control*> (&parent);
        control != nullptr && (name.isEmpty() || control->getName() == name))
        return control;

    for (auto* child : parent.getChildren())
        if (auto* control = findIn<Control> (*child, name))
            return control;

    return nullptr;
}

/** The real dialogs. A message posted beforehand is delivered while one is open, and acts as the user or the host. */
class Dialogs : public PluginTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (standInForWindowManager());

        // The tests reach into JUCE components, so a file chooser run by another program would
        // leave them nothing to find.
        hideDialogPrograms();
    }

    static void cancelAll() { juce::ModalComponentManager::getInstance()->cancelAllModalComponents(); }

    /** Returns whether that raised a question, which is declined. */
    bool saveAs (const juce::String& typed)
    {
        auto asked = false;

        // Capturing by reference works because savePreset() returns only after this has run and
        // closed the dialog.
        juce::MessageManager::callAsync (
            [&]
            {
                auto& dialog = *juce::Component::getCurrentlyModalComponent();
                findIn<juce::TextEditor> (dialog)->setText (typed);
                deliverMessages();
                // Calling the handler directly, not posting a click, lets the next line see at
                // once whether a question came up.
                findIn<juce::TextButton> (dialog, "Save")->onClick();

                asked = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent()) != nullptr;
                cancelAll();
            });

        manager().savePreset ({});
        return asked;
    }
};

/** A test for each, because after the first removal JUCE stays for as long as the process. */
struct EachDialog : Dialogs, testing::WithParamInterface<int>
{
};
} // namespace

// The values 0 to 3 index the array of four dialogs in the test, so both have to grow together.
INSTANTIATE_TEST_SUITE_P (, EachDialog, testing::Range (0, 4));

TEST_F (Dialogs, SaveAsksBeforeOverwritingOnly)
{
    const auto before = contentOf (makePreset ("Old.rcp", 5));
    EXPECT_TRUE (saveAs ("Old.rcp"));
    EXPECT_EQ (contentOf (presetFile ("Old.rcp")), before);

    for (const juce::String name : { "New", "~Kick" })
    {
        EXPECT_FALSE (saveAs (name));
        // JUCE takes a path that starts with ~ as absolute, so the ./ keeps the file inside the
        // preset folder.
        EXPECT_TRUE (presetFile ("./" + name + ".rcp").existsAsFile()) << name;
    }
}

TEST_P (EachDialog, OutlivesTheLastInstance)
{
    // Held by value, so the dialogs can still be called after the processor is gone.
    const auto native = PresetDialogs::native();
    const auto file = presetFile ("Default.rcp");

    const std::function<void()> dialogs[] {
        [&] { native.chooseFileToSave (file, "*"); },
        [&] { native.chooseFileToOpen (file, "*"); },
        [&] { native.confirmOverwrite (file); },
        [&] { native.reportFailedSave (file); },
    };

    juce::MessageManager::callAsync (
        [this]
        {
            processor = nullptr;
            framework.reset();
            cancelAll();
        });

    dialogs[GetParam()]();
    // Shows that the message did run while the dialog was open.
    EXPECT_EQ (processor, nullptr);
    EXPECT_NE (juce::MessageManager::getInstanceWithoutCreating(), nullptr);
}
} // namespace mirewold::test
