#pragma once

#include "presets/PresetDialogs.h"
#include "processor/StateIds.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace mirewold
{
class GuipluginAudioProcessor;
class PresetBox;

/** Keeps presets as files that hold exactly the processor's state chunk, and records in the state tree which one is
    current. Constructed on whichever thread makes the processor, and then used on the message thread.

    A save or load that fails or is cancelled changes nothing, and such a load returns false. Whatever shows a dialog
    may return after this manager has been destroyed.
*/
class ProcessorPresetManager
{
public:
    ProcessorPresetManager (GuipluginAudioProcessor& owner, juce::AudioProcessorValueTreeState& ownersState,
                            const juce::File& directory, const juce::String& extension);

    void createDefaultPresetIfMissing();

    /** The empty file asks the user for one. The excluded listener does not hear the name and the mark change. */
    void savePreset (juce::ValueTree::Listener* listenerToExclude, juce::File file);
    void savePreset (const juce::File& file) { savePreset (nullptr, file); }

    /** A file that does not exist asks the user for one. The selector, if any, is rebound to the loaded tree. */
    bool loadPreset (juce::File file, PresetBox* box);
    bool loadPreset (const juce::File& file) { return loadPreset (file, nullptr); }
    bool loadPresetAtIndex (int index, PresetBox* box);

    /** The file itself if it exists, else the one that the user picks instead, or the empty file. */
    juce::File askForPresetIfMissing (const juce::File& file) const;

    /** Whether the file is there, but unreadable, damaged or no preset. */
    bool wouldRefuse (const juce::File& file) const;

    /** Returns whether there was such a file, and it is gone. */
    static bool deletePresetFile (const juce::File& file);

    /** The file of a selector item, or the empty file. */
    juce::File getPresetFile (int index) const { return presetPaths[index]; }

    GuipluginAudioProcessor& processor;
    juce::AudioProcessorValueTreeState& valueTreeState;
    const juce::Identifier presetModifiedId { StateId::presetModified };
    const juce::Identifier currentPresetId { StateId::currentPreset };
    juce::Array<juce::String> presetPaths; ///< In the order of the selector's items; the selector fills it.
    const juce::File presetDirectory;
    const juce::String presetExtension;

    /** The file last saved or loaded, which tells the current preset from its namesakes. A host's restore ends that. */
    juce::File currentFile;

    /** The selector on show, to refresh after a save. A window may be closed and reopened while the dialog is up. */
    juce::Component::SafePointer<PresetBox> selector;

    PresetDialogs dialogs = PresetDialogs::native();

private:
    bool writePreset (juce::ValueTree::Listener* listenerToExclude, const juce::File& file);
    bool readPreset (const juce::File& file);
    void setUnmodifiedName (juce::ValueTree::Listener* listenerToExclude, const juce::String& name);

    const juce::SharedResourcePointer<PresetDialogs::Instances> instances;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ProcessorPresetManager)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProcessorPresetManager)
};
} // namespace mirewold
