/*
 * Checks that the preset selector and the preset manager stay in step while presets are listed,
 * loaded, saved, deleted and restored by the host. The five presets hold different Smash values,
 * so the number in shown() tells which file was really loaded, even when two share a name. Tests
 * act on the box or the processor, let messages or timers run, then compare text, index and Smash
 * as one string. An index of -1 means that nothing is selected, and a trailing * marks a changed
 * preset. Where no messages are delivered before a check, the result has to be there at once.
 */
#include "presets/PresetBox.h"

#include "tests/support/PluginTest.h"

#include <unistd.h>

namespace mirewold::test
{
namespace
{
using ParameterId::smash;

/** The items are Z/z2/B, Z/z1, a, B and Default, with Smash at 2, 1, 3, 4 and 0. */
class PresetSelector : public PluginTest
{
protected:
    void SetUp() override
    {
        makePreset ("Z/z1.rcp", 1);
        makePreset ("Z/z2/B.rcp", 2);
        makePreset ("a.RCP", 3);
        makePreset ("B.rcp", 4);
        open();
    }

    void open()
    {
        // The old box has to go first, because the assignment below would otherwise build the new
        // one while the old one still lives.
        box = nullptr;
        box = std::make_unique<PresetBox> (manager());
    }

    void choose (int index)
    {
        // A JUCE combo box reports a new selection by a posted message, so the load has to wait
        // for its delivery.
        box->setSelectedItemIndex (index);
        deliverMessages();
    }

    void modify()
    {
        // No preset of the fixture has Smash at 20, so this differs from whichever one was loaded.
        // A failed ASSERT leaves only this function, not the test that called it.
        set ({ { smash, 20 } });
        ASSERT_TRUE (eventually ([this] { return box->getText().endsWith ("*"); }));
    }

    void saveAs (const juce::File& file)
    {
        answerSaveDialogWith (file);
        box->saveCurrentPreset();
        letTimersRun();
    }

    void hostRestores (const juce::MemoryBlock& chunk, bool onMessageThread)
    {
        // The action holds the chunk by reference, so the other thread has to be done with it
        // before this function returns.
        const auto action = [&] { restore (*processor, chunk); };
        onMessageThread ? action() : onAnotherThread (action);
    }

    /** The text, the selected index and Smash. */
    juce::String shown()
    {
        return box->getText() + " " + juce::String (box->getSelectedItemIndex()) + " "
               + juce::String (juce::roundToInt (get (smash)));
    }

    std::unique_ptr<PresetBox> box;
};
} // namespace

TEST_F (PresetSelector, ListsFoldersThenSortedPresetsAndEndsAtALinkBack)
{
    presetFile ("notes.txt").create();
    presetFile ("Z/z2/Empty.v2").createDirectory();
    presetFolder.createSymbolicLink (presetFile ("Z/loop"), false);
    box->refreshPresetList();

    juce::StringArray entries;

    for (juce::PopupMenu::MenuItemIterator entry (*box->getRootMenu(), true); entry.next();)
        entries.add (entry.getItem().text + ":" + juce::String (entry.getItem().itemID));

    // Folders have ID 0 and presets count from 1 in menu order, so an index is the ID less one:
    // a.RCP has ID 3 and its path is at 2. Letter case matters neither for sorting nor for the
    // extension. Z/loop leads back to the top and gets no entry.
    EXPECT_EQ (entries.joinIntoString (" "), "Z:0 z2:0 Empty:0 B:1 z1:2 a:3 B:4 Default:5");
    EXPECT_EQ (manager().presetPaths[2], presetFile ("a.RCP").getFullPathName());
}

TEST_F (PresetSelector, LinksHideNoRealFolderAndCannotBlowUpTheMenu)
{
    constexpr int numFolders = 12;

    for (int from = 0; from < numFolders; ++from)
    {
        const auto folder = makePreset (juce::String (from) + "/P.rcp", 0).getParentDirectory();

        // Every folder gets a link to all twelve, itself included. Links to later folders point
        // nowhere until a later round creates those.
        for (int to = 0; to < numFolders; ++to)
            presetFile (juce::String (to)).createSymbolicLink (folder.getChildFile (juce::String (to)), false);
    }

    box->refreshPresetList();
    // One level of links gives 12 + 12 * 11 = 144 presets besides those of the fixture, well below
    // 288. Following every chain of distinct folders would give more than 12! of them.
    EXPECT_LT (box->getNumItems(), 2 * numFolders * numFolders);

    for (const auto* path : { "0/P.rcp", "1/P.rcp", "0/1/P.rcp", "1/0/P.rcp" })
        EXPECT_TRUE (manager().presetPaths.contains (presetFile (path).getFullPathName())) << path;
}

TEST_F (PresetSelector, StepsRoundInBothDirectionsAndALoadLeavesNoMark)
{
    EXPECT_EQ (shown(), "Default 4 0");

    // Default is the last item, so the step forward wraps to index 0. The steps back then wrap to
    // 4 and go on to 3.
    box->selectNextPreset();
    letTimersRun();
    EXPECT_EQ (shown(), "B 0 2");

    for (const auto* expected : { "Default 4 0", "B 3 4" })
    {
        box->selectPreviousPreset();
        deliverMessages();
        EXPECT_EQ (shown(), expected);
    }
}

TEST_F (PresetSelector, ModifiedPresetIsMarkedAndNotSelected)
{
    choose (2);
    modify();
    EXPECT_TRUE (storedMark());

    // The new box can know of the change only from what is stored. As it selects nothing, the
    // delete has no target.
    open();
    box->deleteSelectedPreset();
    EXPECT_EQ (shown(), "a* -1 20");
    EXPECT_TRUE (presetFile ("a.RCP").exists());

    // With nothing selected, the step back lands on the last item.
    box->selectPreviousPreset();
    deliverMessages();
    EXPECT_EQ (shown(), "Default 4 0");
}

TEST_F (PresetSelector, SaveSelectsTheFileJustWrittenAndDeleteHitsOnlyThat)
{
    set ({ { smash, 20 } });
    saveAs (presetFile ("B.rcp"));
    // Index 3 is the B at the top; index 0 would be its namesake in Z/z2.
    EXPECT_EQ (shown(), "B 3 20");
    EXPECT_FALSE (treeOf (contentOf (presetFile ("B.rcp")))["Preset_Has_Been_Modified"]);

    box->deleteSelectedPreset();
    letTimersRun();
    EXPECT_EQ (shown(), " -1 20");
    EXPECT_EQ (storedName(), "");
    EXPECT_FALSE (presetFile ("B.rcp").exists());
    EXPECT_TRUE (presetFile ("Z/z2/B.rcp").exists());
}

TEST_F (PresetSelector, SaveElsewhereNeitherLoadsNorSelectsANamesake)
{
    modify();
    saveAs (homeFolder.getChildFile ("B.rcp"));
    // Loading a listed B would bring Smash to 2 or 4, and selecting one would give index 0 or 3.
    EXPECT_EQ (shown(), "B -1 20");
}

TEST_F (PresetSelector, CancelledSaveChangesNothing)
{
    modify();
    const auto before = chunkOf (*processor);

    // An empty file stands for a cancelled dialog.
    saveAs ({});
    EXPECT_EQ (shown(), "Default* -1 20");
    EXPECT_EQ (chunkOf (*processor), before);
}

TEST_F (PresetSelector, FollowsARestoreFromAnyThreadWithoutLoading)
{
    choose (2);
    modify();
    const auto modifiedA = chunkOf (*processor);
    const auto plainZ1 = contentOf (presetFile ("Z/z1.rcp"));
    // The file now disagrees with the chunk taken from it, so loading it would show 9 where the
    // restore gives 1.
    makePreset ("Z/z1.rcp", 9);

    for (const auto onMessageThread : { true, false })
    {
        for (const auto& row : { std::pair { plainZ1, "z1 1 1" }, { modifiedA, "a* -1 20" } })
        {
            const auto before = box->getText();
            hostRestores (row.first, onMessageThread);
            // On the message thread the text follows before the restore returns; from another
            // thread it has to wait for the message loop. Each row differs from the one before, so
            // a change is always due.
            EXPECT_EQ (box->getText() != before, onMessageThread);

            letTimersRun();
            EXPECT_EQ (shown(), row.second);
            EXPECT_EQ (chunkOf (*processor), row.first);
        }
    }

    saveAs (presetFile ("New.rcp"));
    EXPECT_EQ (shown(), "New 5 20");
    EXPECT_EQ (storedName(), "New");
}

TEST_F (PresetSelector, RestoreForgetsWhichNamesakeWasLoaded)
{
    // Alike in every value, so that only the restore itself can make the selector look again.
    const auto chunk = contentOf (makePreset ("Z/z2/B.rcp", 4));

    for (const auto onMessageThread : { true, false })
    {
        for (const auto windowIsOpen : { true, false })
        {
            // Ties the selector to the B at index 3. The chunk names only B, so after the restore
            // the first match, at index 0, has to win.
            choose (3);

            if (! windowIsOpen)
                box = nullptr;

            hostRestores (chunk, onMessageThread);
            windowIsOpen ? deliverMessages() : open();
            EXPECT_EQ (shown(), "B 0 4") << onMessageThread << windowIsOpen;
        }
    }

    // A preset load is a restore too, but one that knows its file.
    manager().loadPreset (presetFile ("B.rcp"));
    EXPECT_EQ (shown(), "B 3 4");
}

TEST_F (PresetSelector, ChunkCarriesTheMarkThatIsAboutToShow)
{
    const auto plain = contentOf (presetFile ("a.RCP"));

    for (const auto onMessageThread : { true, false })
    {
        const auto restoreThere = [&] (const auto& chunk)
        {
            hostRestores (chunk, onMessageThread);
            EXPECT_EQ (chunkOf (*processor), chunk);
        };

        restoreThere (plain);
        set ({ { smash, 20 } });
        // Taken before any message could update the box, yet it already has to hold the mark, or a
        // project saved at this moment would lose it.
        const auto early = chunkOf (*processor);
        EXPECT_TRUE (storedMark());

        letTimersRun();
        EXPECT_EQ (shown(), "a* -1 20");
        EXPECT_EQ (chunkOf (*processor), early);
        restoreThere (early);
    }
}

TEST_F (PresetSelector, OnlyAChangeWhileItIsOpenIsMarked)
{
    box = nullptr;
    set ({ { smash, 20 } });
    EXPECT_FALSE (storedMark());

    open();
    letTimersRun();
    // Smash differs from what Default holds, but opening the box only starts the watch and does
    // not compare values.
    EXPECT_FALSE (storedMark());

    set ({ { smash, 10 } });
    // No message has been delivered since the change, so the mark must not depend on the box
    // living long enough to show it.
    box = nullptr;
    EXPECT_TRUE (storedMark());
}

TEST_F (PresetSelector, DamagedPresetIsNeverShownAsCurrentAndSteppedPastUntilSavedOver)
{
    choose (3);
    presetFile ("Default.rcp").replaceWithText ("damaged");
    choose (4);
    EXPECT_EQ (shown(), "B 3 4");

    // From 3 the step passes over index 4, which cannot be loaded, and wraps to 0.
    box->selectNextPreset();
    deliverMessages();
    EXPECT_EQ (shown(), "B 0 2");

    makePreset ("Default.rcp", 9);
    box->selectPreviousPreset();
    deliverMessages();
    EXPECT_EQ (shown(), "Default 4 9");

    presetFile ("Default.rcp").replaceWithText ("damaged");

    // A renamed file stays the one shown, although it carries the name of another.
    presetFile ("a.RCP").copyFileTo (presetFile ("C.rcp"));
    // C.rcp now has index 4 and the damaged Default has moved to 5, so the second choice below
    // fails and leaves C in place.
    open();
    choose (4);
    choose (5);
    EXPECT_EQ (shown(), "C 4 3");

    // After a delete nothing is current, not even the file last loaded.
    open();
    box->deleteSelectedPreset();
    // The last item is the damaged Default. Its load fails, so Smash keeps the 3 that came from
    // C.rcp.
    choose (box->getNumItems() - 1);
    EXPECT_EQ (shown(), " -1 3");
}

TEST_F (PresetSelector, MissingFileAsksForAnotherAndChangesMeanwhileAreMarked)
{
    presetFile ("a.RCP").deleteFile();
    // The comma makes the change while the dialog is open and then answers with no file.
    manager().dialogs.chooseFileToOpen = [this] (auto&&...) { return modify(), juce::File(); };
    choose (2);
    EXPECT_EQ (shown(), "Default* -1 20");

    // Once a.RCP has dropped out of the list, index 2 stands for B, so that file goes too and the
    // choice meets a missing file again.
    presetFile ("B.rcp").deleteFile();
    manager().dialogs.chooseFileToOpen = [this] (auto&&...) { return presetFile ("Z/z1.rcp"); };
    choose (2);
    EXPECT_EQ (shown(), "z1 1 1");
}

TEST_F (PresetSelector, WindowReopenedDuringTheSaveDialogSelectsTheFileJustWritten)
{
    // Calling open() destroys the very box whose saveCurrentPreset() is still running, so the
    // selection falls to the new one. The written file sorts behind Default at index 5, while its
    // namesake in Z is at 1.
    manager().dialogs.chooseFileToSave = [this] (auto&&...) { return open(), presetFile ("z1.rcp"); };
    box->saveCurrentPreset();
    EXPECT_EQ (shown(), "z1 5 0");
}

TEST_F (PresetSelector, FailedDeleteLeavesThePresetCurrent)
{
    choose (2);

    // Root may write anywhere, so it has to be nobody for a moment.
    constexpr uid_t nobody = 65534;
    const auto user = geteuid();
    using std::filesystem::perms;

    permissions (home.path, perms (0755));
    // Deleting a file takes write permission on its folder, so a read-only folder makes the delete
    // fail.
    permissions (home.presetFolder, perms (0555));
    ASSERT_EQ (seteuid (user == 0 ? nobody : user), 0);
    box->deleteSelectedPreset();
    // The user has to be back before the permissions are, since nobody may not change a folder it
    // does not own.
    ASSERT_EQ (seteuid (user), 0);
    permissions (home.presetFolder, perms (0755));

    EXPECT_EQ (shown(), "a 2 3");
    EXPECT_EQ (storedName(), "a");
}

TEST_F (PresetSelector, EmptyFolderHasNothingToStepTo)
{
    presetFolder.deleteRecursively();
    open();

    box->selectNextPreset();
    EXPECT_EQ (shown(), "Default -1 0");

    box->selectPreviousPreset();
    deliverMessages();
    EXPECT_EQ (shown(), " -1 0");
}

// The sanitizer run is what sees any use of the destroyed objects.
TEST_F (PresetSelector, HostMayCloseTheWindowOrRemoveTheInsertDuringADialog)
{
    for (const auto removeInsert : { true, false })
    {
        const auto closeAndAnswer = [this, removeInsert] (const juce::File& answer)
        {
            return [this, removeInsert, answer] (auto&&...)
            {
                box = nullptr;

                if (removeInsert)
                    processor = std::make_unique<GuipluginAudioProcessor>();

                return answer;
            };
        };

        const auto gone = makePreset ("zz.rcp", 7);
        open();
        // The file was listed when the box opened and is gone now, so choosing this last item asks
        // for another file.
        gone.deleteFile();
        manager().dialogs.chooseFileToOpen = closeAndAnswer (presetFile ("B.rcp"));
        choose (box->getNumItems() - 1);
        // Once the window is gone the answer is not loaded, even if the insert is still there.
        EXPECT_EQ (storedName(), "Default");

        open();
        manager().dialogs.chooseFileToSave = closeAndAnswer (gone);
        box->saveCurrentPreset();
        // A save goes on without its window as long as the insert exists. After a removal nothing
        // is written.
        EXPECT_EQ (gone.exists(), ! removeInsert);
    }
}
} // namespace mirewold::test
