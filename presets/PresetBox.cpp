/*
 * Fills a combo box with the preset folder's tree and keeps its text in step with the name and
 * mark properties of the manager's value tree. A choice or a step fires onChange, which loads the
 * file, while display updates are made without notification and so load nothing. Item indexes
 * double as indexes into presetManager.presetPaths, so rescan rebuilds both together. Tree
 * callbacks refresh the display, except while a load of the box's own has set ignoreCallbacks.
 */
#include "presets/PresetBox.h"

#include "presets/FileSystem.h"
#include "processor/GuipluginAudioProcessor.h"

namespace mirewold
{
PresetBox::PresetBox (ProcessorPresetManager& manager) : presetManager (manager)
{
    setTextWhenNothingSelected ("No Preset Selected");
    setTextWhenNoChoicesAvailable ("No Presets In Directory");
    onChange = [this] { loadSelectedPreset(); };

    rebindValues();
    presetManager.selector = this;
    presetManager.processor.getStateKeeper().setMarksChanges (true);
    presetManager.valueTreeState.state.addListener (this);
    refreshPresetList();
}

PresetBox::~PresetBox()
{
    presetManager.processor.getStateKeeper().setMarksChanges (false);
    presetManager.valueTreeState.state.removeListener (this);
}

void PresetBox::rebindValues()
{
    auto& state = presetManager.valueTreeState.state;

    currentNameValue.referTo (state.getPropertyAsValue (presetManager.currentPresetId, nullptr, true));
    modifiedValue.referTo (state.getPropertyAsValue (presetManager.presetModifiedId, nullptr, true));
}

void PresetBox::refreshPresetList()
{
    rescan();
    // The lookup has to follow the scan, because it returns an index into the paths just rebuilt.
    showNameAndMark (findCurrentItem());
}

void PresetBox::rescan()
{
    presetManager.presetPaths.clear();
    clear (juce::dontSendNotification);

    addPresetsFromDirectory (*getRootMenu(), presetDirectory);
    // Ready for the next scan: ids start at 1 because JUCE keeps 0 for "nothing selected".
    nextItemId = 1;
    scannedDirectories.clear();
}

// Subfolders are filled as they are met, the folder's own presets only afterwards. With Kick in
// the folder and Snare in a subfolder, Snare gets id 1 and path 0, Kick id 2 and path 1. Id and
// path must be added in the same order, or an item would load another's file.
void PresetBox::addPresetsFromDirectory (juce::PopupMenu& menu, const juce::File& directory)
{
    // Entered before the folder is read, so that a link inside it that leads back here is
    // recognised.
    scannedDirectories.insert (resolveLinks (directory));
    juce::Array<juce::File> presets;

    for (const auto& entry : juce::RangedDirectoryIterator (directory, false, "*", juce::File::findFilesAndDirectories))
    {
        const auto file = entry.getFile();

        if (file.hasFileExtension (presetExtension))
        {
            presets.add (file);
        }
        else if (entry.isDirectory() && shouldScan (file))
        {
            juce::PopupMenu subMenu;
            addPresetsFromDirectory (subMenu, file);
            menu.addSubMenu (file.getFileNameWithoutExtension(), std::move (subMenu));
        }
    }

    // Not juce::File's own order, which heeds case wherever the file system does.
    std::sort (presets.begin(), presets.end(),
               [] (const auto& a, const auto& b) { return a.getFileName().compareIgnoreCase (b.getFileName()) < 0; });

    for (const auto& file : presets)
    {
        menu.addItem (nextItemId++, file.getFileNameWithoutExtension());
        presetManager.presetPaths.add (file.getFullPathName());
    }
}

/** A link back up would never end. Folders that all link to each other would be listed along every possible path, so
    behind a second link only what is new gets listed.
*/
bool PresetBox::shouldScan (const juce::File& folder) const
{
    const auto target = resolveLinks (folder);

    if (! scannedDirectories.contains (target))
        return true;

    std::vector<juce::File> parents;
    int numLinks = 0;

    for (auto above = folder; above.isAChildOf (presetDirectory); above = above.getParentDirectory())
    {
        if (above.isSymbolicLink() && ++numLinks > 1)
            return false;

        parents.push_back (above.getParentDirectory());
    }

    // Behind a single link, a folder already scanned may be listed again, unless it is one of
    // those on the way down. A link in Drums to the preset folder is refused, as the parents are
    // Drums and the preset folder itself.
    return std::ranges::none_of (parents, [&] (const auto& parent) { return resolveLinks (parent) == target; });
}

void PresetBox::loadSelectedPreset()
{
    const auto index = getSelectedItemIndex();

    if (index == -1)
        return;

    // The dialog for a missing file is modal, and this box may be deleted before it returns.
    const SafePointer<PresetBox> self (this);
    const auto chosen = presetManager.getPresetFile (index);
    const auto file = presetManager.askForPresetIfMissing (chosen);

    if (self == nullptr)
        return;

    if (! loadQuietly (file))
    {
        // By its path first: a renamed file stays the one shown, although it carries the name of another.
        rescan();
        const auto loadedItem = presetManager.presetPaths.indexOf (presetManager.currentFile.getFullPathName());
        showNameAndMark (loadedItem != -1 ? loadedItem : findCurrentItem());
    }
    else if (file != chosen)
    {
        // The user picked another file in place of a missing one, so the selected item is out of
        // date.
        refreshPresetList();
    }
}

bool PresetBox::loadQuietly (const juce::File& file)
{
    const juce::ScopedValueSetter ignoring (ignoreCallbacks, true);
    // Checking for existence first keeps loadPreset from opening its dialog, during which the box
    // could be deleted while the setter still has to restore ignoreCallbacks.
    return file.exists() && presetManager.loadPreset (file, this);
}

void PresetBox::saveCurrentPreset()
{
    // The empty file makes the manager ask for a name. This box may be gone when the call returns,
    // so nothing may follow it.
    presetManager.savePreset (this, {});
}

void PresetBox::deleteSelectedPreset()
{
    if (! presetManager.deletePresetFile (presetManager.getPresetFile (getSelectedItemIndex())))
        return;

    // With file and name both forgotten, findCurrentItem returns -1 and no namesake of the deleted
    // preset gets selected.
    presetManager.currentFile = juce::File();
    modifiedValue = false;
    currentNameValue = juce::String();
    refreshPresetList();
}

void PresetBox::selectNextPreset()
{
    if (getNumItems() > 0)
        step (getSelectedItemIndex(), 1);
}

void PresetBox::selectPreviousPreset()
{
    if (getNumItems() > 0)
        step (std::max (getSelectedItemIndex(), 0), -1);
    else
        setSelectedItemIndex (-1, juce::sendNotificationAsync);
}

void PresetBox::step (int fromIndex, int direction)
{
    const auto numItems = getNumItems();
    auto index = fromIndex;

    // One round at most, so that a folder in which every file is refused cannot loop forever.
    for (int tries = 0; tries < numItems; ++tries)
    {
        index = juce::negativeAwareModulo (index + direction, numItems);

        // A failed load returns to the current item, so stepping could never get past such a file.
        if (! presetManager.wouldRefuse (presetManager.getPresetFile (index)))
            break;
    }

    setSelectedItemIndex (index, juce::sendNotificationAsync);
}

void PresetBox::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& property)
{
    if (ignoreCallbacks)
        return;

    if (property == presetManager.currentPresetId)
    {
        modifiedValue = false;
        refreshPresetList();
    }
    else if (property != presetManager.presetModifiedId)
    {
        // This changes the tree, which calls back here with presetModifiedId. Further edits find
        // it already true and cause no such call.
        modifiedValue = true;
    }
    else if (modifiedValue.getValue())
    {
        showMark();
    }
    else
    {
        showName (findCurrentItem());
    }
}

void PresetBox::valueTreeRedirected (juce::ValueTree&)
{
    // Needed even while callbacks are ignored: the values would otherwise go on reading and
    // writing the replaced tree.
    rebindValues();

    if (! ignoreCallbacks)
        refreshPresetList();
}

/** The file last saved or loaded if it bears the current name, listed or not; else the first item that does. */
int PresetBox::findCurrentItem() const
{
    const auto name = currentNameValue.toString();

    if (name.isEmpty())
        return -1;

    const auto& currentFile = presetManager.currentFile;
    // A current file that has since vanished resolves to an empty path, and then the name alone
    // decides.
    const auto currentPath = currentFile.getFileNameWithoutExtension() == name ? resolveLinks (currentFile) : "";

    for (int index = 0; index < presetManager.presetPaths.size(); ++index)
    {
        const auto file = presetManager.getPresetFile (index);

        if (file.getFileNameWithoutExtension() == name && (currentPath.empty() || resolveLinks (file) == currentPath))
            return index;
    }

    return -1;
}

void PresetBox::showNameAndMark (int itemIndex)
{
    showName (itemIndex);

    if (modifiedValue.getValue())
        showMark();
}

void PresetBox::showName (int itemIndex)
{
    if (itemIndex != -1)
        setSelectedItemIndex (itemIndex, juce::dontSendNotification);
    else
        showWithoutSelecting (currentNameValue.toString());
}

void PresetBox::showMark()
{
    showWithoutSelecting (getItemText (getSelectedItemIndex()) + "*");
}

// setText selects any item that has the text, and Delete would then hit that namesake.
void PresetBox::showWithoutSelecting (const juce::String& text)
{
    // The menu is empty only while the text is set; the items return at the end of the scope.
    const juce::ScopedValueSetter<juce::PopupMenu> noItems (*getRootMenu(), {});
    setText (text, juce::dontSendNotification);
}
} // namespace mirewold
