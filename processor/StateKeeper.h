#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <mutex>

namespace mirewold
{
/** Saves and restores the state chunk, on whichever thread the host chooses, except the audio thread.

    The parameter state's tree belongs to the message thread, where its timer and the preset selector use it freely.
    So a chunk is never written from that tree, but from a guarded copy and the parameters' values of the moment.
*/
class StateKeeper final : private juce::ValueTree::Listener, private juce::AsyncUpdater
{
public:
    explicit StateKeeper (juce::AudioProcessorValueTreeState& stateToKeep);
    ~StateKeeper() override;

    void save (juce::MemoryBlock& destination) const;

    /** Ignores data that does not start with a well-formed tree. On return the parameters hold the restored values,
        and a save yields the restored chunk; the message thread may hear of the preset's name a moment later.
    */
    void restore (const void* data, size_t size);

    /** Whether a file's content can be restored and names one of our parameters. Many other kinds of file happen to
        start like an empty tree.
    */
    bool isPreset (const void* data, size_t size) const;

    /** Brings the message thread's tree up to date now, with the latest values and a restore on another thread. */
    void catchUp();

    /** For the selector, which marks a change only when the timer reports it: a chunk taken sooner needs the mark too.
        Message thread only.
    */
    void setMarksChanges (bool shouldMark);

    /** Called on the message thread, just before the tree's listeners hear of a restore. */
    std::function<void()> onRestore = [] {};

private:
    juce::ValueTree read (const void* data, size_t size) const;
    bool couldBeSavedAndRestored (const juce::ValueTree& tree) const;
    void setParametersFrom (const juce::ValueTree& tree) const;
    void addMissingParametersTo (juce::ValueTree& tree) const;
    bool writeCurrentValuesTo (juce::ValueTree& tree) const;
    void writeCurrentValuesAndMarkTo (juce::ValueTree& tree) const;

    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void handleAsyncUpdate() override { catchUp(); }

    juce::AudioProcessorValueTreeState& valueTreeState;
    const juce::StringArray parameterIds;

    /** Never held while calling a listener or the host, which may be waiting for another of these threads. */
    mutable std::mutex mutex;
    juce::ValueTree keptTree;     ///< Its values are those of the last restore or catching up.
    bool keptTreeIsAhead = false; ///< It was restored on another thread, and the message thread has yet to hear.
    bool marksChanges = false;
};
} // namespace mirewold
