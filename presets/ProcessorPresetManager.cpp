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

// The manager may not outlive a dialog, so dialogs are always shown through copies of its fields.

juce::File askWhereToSave (PresetDialogs dialogs, juce::File directory, juce::String extension)
{
    const auto suggestion = directory.getNonexistentChildFile ("New Preset", extension, true);
    const auto chosen = dialogs.chooseFileToSave (suggestion, "*" + extension);

    if (chosen == juce::File() || chosen.hasFileExtension (extension))
        return chosen;

    // Not every dialog adds the extension, and then its overwrite warning was about another name.
    const auto completed = chosen.getSiblingFile (chosen.getFileName() + extension);
    return ! completed.exists() || dialogs.confirmOverwrite (completed) ? completed : juce::File();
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

    setNameAndMark (nullptr, defaultPresetName, false);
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
    // This flushes the latest parameter changes into the tree. Left to the timer, they would mark the saved preset.
    const auto before = valueTreeState.copyState();

    setNameAndMark (listenerToExclude, file.getFileNameWithoutExtension(), false);

    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);

    if (! replaceFileAtomically (file, chunk))
    {
        setNameAndMark (listenerToExclude, before[currentPresetId], before[presetModifiedId]);
        return false;
    }

    currentFile = file;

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

    return true;
}

juce::File ProcessorPresetManager::askForPresetIfMissing (const juce::File& file) const
{
    if (file.exists())
        return file;

    return PresetDialogs (dialogs).chooseFileToOpen (juce::File (presetDirectory), "*" + presetExtension);
}

bool ProcessorPresetManager::readPreset (const juce::File& file)
{
    if (! file.existsAsFile())
        return false;

    juce::FileInputStream stream (file);

    if (! stream.openedOk())
        return false;

    juce::MemoryBlock chunk;
    stream.readIntoMemoryBlock (chunk, mostBytesToRead);

    const auto treeBefore = valueTreeState.state;
    const auto fileBefore = std::exchange (currentFile, file);
    processor.setStateInformation (chunk.getData(), static_cast<int> (chunk.getSize()));

    // The processor ignores damaged data in silence, but any that it accepts replaces the tree.
    const auto accepted = valueTreeState.state != treeBefore;

    if (! accepted)
        currentFile = fileBefore;

    return accepted;
}

bool ProcessorPresetManager::loadPresetAtIndex (int index, PresetBox* box)
{
    return index != -1 && loadPreset (getPresetFile (index), box);
}

bool ProcessorPresetManager::deletePresetFile (const juce::File& file)
{
    return file.existsAsFile() && file.deleteFile();
}

void ProcessorPresetManager::setNameAndMark (juce::ValueTree::Listener* listenerToExclude, const juce::var& name,
                                             const juce::var& mark)
{
    valueTreeState.state.setPropertyExcludingListener (listenerToExclude, currentPresetId, name, nullptr);
    valueTreeState.state.setPropertyExcludingListener (listenerToExclude, presetModifiedId, mark, nullptr);
}
} // namespace mirewold
