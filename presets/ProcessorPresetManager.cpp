#include "presets/ProcessorPresetManager.h"

#include "presets/FileSystem.h"
#include "presets/PresetBox.h"
#include "processor/GuipluginAudioProcessor.h"

namespace mirewold
{
namespace
{
constexpr auto defaultPresetName = "Default";

/** A preset is under a kilobyte. Any file can be given the extension, so reading has to stop somewhere. */
constexpr int mostBytesToRead = 64 << 20;

/** Not every dialog adds the extension. And JUCE takes a name such as "~Kick" for a user's home: its own dialog then
    loses the folder and answers with the root, and getChildFile needs the "./".
*/
juce::File complete (const juce::File& chosen, const juce::File& presetFolder, const juce::String& extension)
{
    const auto name = chosen.getFileName() + (chosen.hasFileExtension (extension) ? "" : extension);
    const auto folder = chosen.getParentDirectory();

    return (name.startsWithChar ('~') && folder.getFullPathName() == "/" ? presetFolder : folder)
        .getChildFile ("./" + name);
}

// The manager may not outlive a dialog, so dialogs are always shown through copies of its fields.

juce::File askWhereToSave (PresetDialogs dialogs, juce::File directory, juce::String extension)
{
    const auto suggestion = directory.getNonexistentChildFile ("New Preset", extension, true);
    const auto chosen = dialogs.chooseFileToSave (suggestion, "*" + extension);

    if (chosen == juce::File())
        return chosen;

    // Where a dialog's answer has to be completed, its overwrite warning was about another file.
    const auto completed = complete (chosen, directory, extension);
    return completed == chosen || ! completed.exists() || dialogs.confirmOverwrite (completed) ? completed
                                                                                               : juce::File();
}

/** Another thread may restore a chunk or change a parameter at any moment, so the state's own cannot be relied on. */
juce::MemoryBlock withNameAndNoMark (const juce::MemoryBlock& chunk, const juce::String& name)
{
    juce::MemoryOutputStream stream;

    juce::ValueTree::readFromData (chunk.getData(), chunk.getSize())
        .setProperty (StateId::currentPreset, name, nullptr)
        .setProperty (StateId::presetModified, false, nullptr)
        .writeToStream (stream);

    return stream.getMemoryBlock();
}

/** Empty if it cannot be read. */
juce::MemoryBlock readFile (const juce::File& file)
{
    juce::MemoryBlock content;

    if (const auto stream = file.existsAsFile() ? file.createInputStream() : nullptr)
        stream->readIntoMemoryBlock (content, mostBytesToRead);

    return content;
}
} // namespace

ProcessorPresetManager::ProcessorPresetManager (GuipluginAudioProcessor& owner,
                                                juce::AudioProcessorValueTreeState& ownersState,
                                                const juce::File& directory, const juce::String& extension)
    : processor (owner),
      valueTreeState (ownersState),
      presetDirectory (directory),
      presetExtension (extension)
{
    if (! presetDirectory.exists())
        presetDirectory.createDirectory();

    processor.getStateKeeper().onRestore = [this] { currentFile = juce::File(); };

    setUnmodifiedName (nullptr, defaultPresetName);
    createDefaultPresetIfMissing();
}

void ProcessorPresetManager::createDefaultPresetIfMissing()
{
    const auto file = presetDirectory.getChildFile (defaultPresetName + presetExtension);

    if (! file.existsAsFile())
        savePreset (nullptr, file);
}

void ProcessorPresetManager::savePreset (juce::ValueTree::Listener* listenerToExclude, juce::File file)
{
    const juce::WeakReference<ProcessorPresetManager> self (this);
    const auto askUser = file == juce::File();

    if (askUser)
        file = askWhereToSave (dialogs, presetDirectory, presetExtension);

    if (self == nullptr || file == juce::File())
        return;

    if (! writePreset (listenerToExclude, file) && askUser)
        PresetDialogs (dialogs).reportFailedSave (file);
}

bool ProcessorPresetManager::writePreset (juce::ValueTree::Listener* listenerToExclude, const juce::File& file)
{
    // Left for later, a change would mark the saved preset, and a restore would take its name away.
    processor.getStateKeeper().catchUp();

    const auto name = file.getFileNameWithoutExtension();
    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);

    if (! replaceFileAtomically (file, withNameAndNoMark (chunk, name)))
        return false;

    currentFile = file;
    setUnmodifiedName (listenerToExclude, name);

    if (selector != nullptr)
        selector->refreshPresetList();

    return true;
}

bool ProcessorPresetManager::loadPreset (juce::File file, PresetBox* box)
{
    const juce::WeakReference<ProcessorPresetManager> self (this);
    const juce::Component::SafePointer<PresetBox> survivingBox (box);

    file = askForPresetIfMissing (file);

    if (self == nullptr || ! readPreset (file))
        return false;

    if (survivingBox != nullptr)
        survivingBox->rebindValues();
    else if (selector != nullptr)
        selector->refreshPresetList();

    return true;
}

juce::File ProcessorPresetManager::askForPresetIfMissing (const juce::File& file) const
{
    if (file.exists())
        return file;

    return PresetDialogs (dialogs).chooseFileToOpen (juce::File (presetDirectory), "*" + presetExtension);
}

bool ProcessorPresetManager::wouldRefuse (const juce::File& file) const
{
    const auto chunk = readFile (file);
    return file.exists() && ! processor.getStateKeeper().isPreset (chunk.getData(), chunk.getSize());
}

bool ProcessorPresetManager::readPreset (const juce::File& file)
{
    const auto chunk = readFile (file);

    if (! processor.getStateKeeper().isPreset (chunk.getData(), chunk.getSize()))
        return false;

    processor.setStateInformation (chunk.getData(), static_cast<int> (chunk.getSize()));
    currentFile = file;
    return true;
}

bool ProcessorPresetManager::loadPresetAtIndex (int index, PresetBox* box)
{
    return index != -1 && loadPreset (getPresetFile (index), box);
}

bool ProcessorPresetManager::deletePresetFile (const juce::File& file)
{
    return file.existsAsFile() && file.deleteFile();
}

void ProcessorPresetManager::setUnmodifiedName (juce::ValueTree::Listener* listenerToExclude, const juce::String& name)
{
    valueTreeState.state.setPropertyExcludingListener (listenerToExclude, currentPresetId, name, nullptr);
    valueTreeState.state.setPropertyExcludingListener (listenerToExclude, presetModifiedId, false, nullptr);
}
} // namespace mirewold
