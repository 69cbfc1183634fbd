/*
 * Checks how the preset manager writes and reads files, and what becomes of the processor's state
 * when that fails. Most tests compare whole chunks: a saved file has to equal the chunk of the
 * running processor, and a refused load or a failed save has to leave that chunk as it was.
 * Dialogs are replaced by functions that answer at once, which also lets a test count how often
 * the user is bothered. Counting the files in the folder reveals anything left behind by an
 * interrupted write.
 */
#include "tests/support/PluginTest.h"

#include <csignal>
#include <sys/resource.h>

namespace mirewold::test
{
namespace
{
using ParameterId::smash;
using PresetManager = PluginTest;

/** No file can grow past a few bytes while this lives, not even for root. */
struct FullDisk
{
    FullDisk()
    {
        // By default this signal ends the process when a write passes the limit. Ignored, the
        // write fails with an error instead. The signal stays ignored afterwards.
        std::signal (SIGXFSZ, SIG_IGN);
        getrlimit (RLIMIT_FSIZE, &before);
        // Only the soft limit drops, to 100 bytes. The hard limit stays, because a process without
        // privileges could not raise it again in the destructor. Chunks have to be longer than
        // this for a save to fail.
        const rlimit tiny { 100, before.rlim_max };
        setrlimit (RLIMIT_FSIZE, &tiny);
    }

    ~FullDisk() { setrlimit (RLIMIT_FSIZE, &before); }

    rlimit before {};
};

// Counts folders and hidden files too, but does not look into subfolders.
int countFilesIn (const juce::File& folder)
{
    return folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories);
}
} // namespace

TEST_F (PresetManager, WritesTheDefaultPresetOnlyWhenItIsMissing)
{
    const auto file = presetFile ("Default.rcp");
    EXPECT_EQ (contentOf (file), chunkOf (*processor));

    file.replaceWithText ("damaged");
    // A new processor looks for the default preset as it is built, and a damaged file still counts
    // as present.
    processor = std::make_unique<GuipluginAudioProcessor>();
    EXPECT_EQ (file.loadFileAsString(), "damaged");
    EXPECT_EQ (storedName(), "Default");
}

TEST_F (PresetManager, InstancesStartingTogetherLeaveOneWholeDefaultPreset)
{
    homeFolder.getChildFile ("Documents/Orvalen").deleteRecursively();

    {
        // The threads join as the array leaves this scope, so all eight instances are finished
        // before the file is read.
        std::array<std::jthread, 8> threads;

        for (auto& thread : threads)
            thread = std::jthread ([] { GuipluginAudioProcessor(); });
    }

    EXPECT_EQ (contentOf (presetFile ("Default.rcp")), chunkOf (*processor));
    EXPECT_EQ (countFilesIn (presetFolder), 1);
}

TEST_F (PresetManager, FileHoldsTheChunkAndCarriesItsNameThroughARename)
{
    const auto file = presetFile ("My.Preset.rcp");
    // These 1900 characters are more than a chunk takes, so any remainder of the old content would
    // make the comparison fail.
    file.replaceWithText (juce::String::repeatedString ("longer than a chunk", 100));

    set ({ { smash, 10 } });
    manager().savePreset (file);
    EXPECT_EQ (contentOf (file), chunkOf (*processor));

    file.moveFileTo (presetFile ("Renamed.rcp"));
    manager().loadPreset (presetFile ("Default.rcp"));
    EXPECT_EQ (get (smash), 0);

    manager().loadPreset (presetFile ("Renamed.rcp"));
    EXPECT_FLOAT_EQ (get (smash), 10);
    // The name comes from the content, not from the renamed file, and only the last extension was
    // cut from it.
    EXPECT_EQ (storedName(), "My.Preset");
}

TEST_F (PresetManager, FileStoresItsOwnNameAndNoMarkWhateverAnotherThreadRestores)
{
    // The mark goes straight into the state, so that the chunk captured below carries it along
    // with the name Default.
    processor->getValueTreeState()->state.setProperty (manager().presetModifiedId, true, nullptr);
    const auto restoreMarked = [this, marked = chunkOf (*processor)] { restore (*processor, marked); };

    const auto saveAndCheck = [this]
    {
        manager().savePreset (presetFile ("New.rcp"));
        const auto tree = treeOf (contentOf (presetFile ("New.rcp")));
        EXPECT_EQ (tree["Current_Selected_Preset"].toString(), "New");
        EXPECT_FALSE (tree["Preset_Has_Been_Modified"]);
    };

    onAnotherThread (restoreMarked);
    saveAndCheck();
    // The restore from the other thread may still have messages waiting. They must not bring back
    // its name or mark after the save.
    deliverMessages();
    EXPECT_EQ (storedName(), "New");
    EXPECT_FALSE (storedMark());

    // Declared last and so destroyed first: it stops and joins while the lambdas it uses still
    // exist.
    const std::jthread host (
        [&] (std::stop_token stop)
        {
            while (! stop.stop_requested())
                restoreMarked();
        });

    for (int round = 0; round < 50 && ! HasFailure(); ++round)
        saveAndCheck();
}

TEST_F (PresetManager, RefusesAFileWhoseTreeNamesNoParameter)
{
    const auto whole = contentOf (makePreset ("Bad.rcp", 5));
    auto zeroed = whole, holed = whole;
    // The first 60 bytes are left alone and still give a tree with the name Bad, as the restore at
    // the end shows. Only the parameters are lost.
    std::fill (zeroed.begin() + 60, zeroed.end(), '\0');
    std::fill_n (holed.begin() + 60, 20, '\0');
    const auto before = chunkOf (*processor);

    for (const auto& content : { zeroed, holed, juce::MemoryBlock ("fLaC\0\0\0\42", 8) })
    {
        presetFile ("Bad.rcp").replaceWithData (content.getData(), content.getSize());
        EXPECT_FALSE (manager().loadPreset (presetFile ("Bad.rcp")));
        EXPECT_EQ (chunkOf (*processor), before);
    }

    // A project's chunk is another matter.
    restore (*processor, zeroed);
    EXPECT_EQ (storedName(), "Bad");
}

TEST_F (PresetManager, FailedSaveKeepsTheOldPresetAndTellsOnlyAUserWhoAsked)
{
    const auto file = makePreset ("Old.rcp", 5);
    const auto contentBefore = contentOf (file);
    processor->getValueTreeState()->state.setProperty (manager().presetModifiedId, true, nullptr);
    const auto stateBefore = chunkOf (*processor);

    int reports = 0;
    manager().dialogs.reportFailedSave = [&] (auto&&) { ++reports; };
    answerSaveDialogWith (file);
    presetFile ("Default.rcp").deleteFile();

    {
        // The limit holds for the whole process, so it is lifted again before the checks.
        const FullDisk fullDisk;
        manager().savePreset ({});
        // Fails as well, but nobody asked for this file, so the count of reports has to stay at 1.
        manager().createDefaultPresetIfMissing();
    }

    EXPECT_EQ (reports, 1);
    EXPECT_EQ (contentOf (file), contentBefore);
    EXPECT_EQ (chunkOf (*processor), stateBefore);
    // Only Old.rcp remains: neither a partial Default.rcp nor a temporary file may be left.
    EXPECT_EQ (countFilesIn (presetFolder), 1);
}

TEST_F (PresetManager, AddsTheExtensionButAsksBeforeThatOverwrites)
{
    // The dialog has seen a name without .rcp, and .2 must not pass for the extension.
    answerSaveDialogWith (presetFile ("./~Kick v1.2"));
    manager().savePreset ({});
    const auto file = presetFile ("./~Kick v1.2.rcp");
    ASSERT_TRUE (file.existsAsFile());

    // Makes the chunk differ from the file, so that equality afterwards proves an overwrite.
    set ({ { smash, 10 } });

    for (const auto agreed : { false, true })
    {
        manager().dialogs.confirmOverwrite = [agreed] (auto&&) { return agreed; };
        manager().savePreset ({});
        EXPECT_EQ (contentOf (file) == chunkOf (*processor), agreed);
    }
}

TEST_F (PresetManager, OnlyAMissingFileAsksWhatToLoad)
{
    int dialogsShown = 0;

    manager().dialogs.chooseFileToOpen = [&] (const juce::File& initial, const juce::String& pattern)
    {
        ++dialogsShown;
        EXPECT_EQ (initial, presetFolder);
        EXPECT_EQ (pattern, "*.rcp");
        return makePreset ("Chosen.rcp", 5);
    };

    // A folder exists and so is not missing; it just fails to load.
    EXPECT_FALSE (manager().loadPreset (presetFolder));
    EXPECT_FALSE (manager().loadPresetAtIndex (-1, nullptr));
    EXPECT_EQ (dialogsShown, 0);

    // Index 7 lies past the end of the list and is treated like a missing file.
    EXPECT_TRUE (manager().loadPresetAtIndex (7, nullptr));
    EXPECT_EQ (storedName(), "Chosen");
}
} // namespace mirewold::test
