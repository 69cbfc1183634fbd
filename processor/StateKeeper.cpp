#include "processor/StateKeeper.h"

#include "processor/StateIds.h"
#include "processor/TreeValidator.h"

namespace mirewold
{
namespace
{
juce::String parameterIdOf (const juce::ValueTree& node)
{
    return node[StateId::parameterId].toString();
}

juce::StringArray parameterIdsIn (const juce::ValueTree& tree)
{
    juce::StringArray ids;

    for (const auto& node : tree)
        ids.add (parameterIdOf (node));

    return ids;
}

void restoreParameter (juce::RangedAudioParameter& parameter, const juce::ValueTree& node)
{
    const auto& range = parameter.getNormalisableRange();
    const double stored =
        node.getProperty (StateId::parameterValue, parameter.convertFrom0to1 (parameter.getDefaultValue()));

    if (! std::isfinite (stored))
        return;

    const auto position =
        parameter.convertTo0to1 (static_cast<float> (std::clamp<double> (stored, range.start, range.end)));

    if (position != parameter.getValue())
        parameter.setValueNotifyingHost (position);
}
} // namespace

StateKeeper::StateKeeper (juce::AudioProcessorValueTreeState& stateToKeep)
    : valueTreeState (stateToKeep),
      parameterIds (parameterIdsIn (stateToKeep.state)),
      keptTree (stateToKeep.state.createCopy())
{
    valueTreeState.state.addListener (this);
}

StateKeeper::~StateKeeper()
{
    cancelPendingUpdate();
    valueTreeState.state.removeListener (this);
}

void StateKeeper::save (juce::MemoryBlock& destination) const
{
    const std::scoped_lock lock (mutex);

    auto tree = keptTree.createCopy();
    writeCurrentValuesAndMarkTo (tree);

    juce::MemoryOutputStream stream (destination, false);
    tree.writeToStream (stream);
}

void StateKeeper::restore (const void* data, size_t size)
{
    auto tree = read (data, size);

    if (! tree.isValid())
        return;

    setParametersFrom (tree);
    addMissingParametersTo (tree);

    // Later changes are measured against these. And the parameter state would take a missing value for the default.
    writeCurrentValuesTo (tree);

    const auto onMessageThread = juce::MessageManager::existsAndIsLockedByCurrentThread();

    {
        const std::scoped_lock lock (mutex);
        keptTree = tree.createCopy();
        keptTreeIsAhead = ! onMessageThread;
    }

    if (onMessageThread)
    {
        onRestore();
        valueTreeState.state = tree;
    }
    else
    {
        triggerAsyncUpdate();
    }
}

bool StateKeeper::isPreset (const void* data, size_t size) const
{
    return std::ranges::any_of (parameterIdsIn (read (data, size)),
                                [this] (const auto& id) { return parameterIds.contains (id); });
}

// Only the preset's name and mark are handed over. Swapping the whole tree in this late would set every parameter
// once more, and could undo what the host has set since.
void StateKeeper::catchUp()
{
    std::unique_lock lock (mutex);
    writeCurrentValuesAndMarkTo (keptTree);
    const auto restored = keptTreeIsAhead ? keptTree : juce::ValueTree();
    lock.unlock();

    // Flushes the values into the tree, while restored ones cannot yet pass for a modification.
    valueTreeState.copyState();

    if (! restored.isValid())
        return;

    onRestore();

    // The name is announced even if it is the same, because it may now stand for another file.
    auto& state = valueTreeState.state;
    state.setProperty (StateId::currentPreset, restored[StateId::currentPreset], nullptr);
    state.sendPropertyChangeMessage (StateId::currentPreset);
    state.setProperty (StateId::presetModified, restored[StateId::presetModified], nullptr);

    lock.lock();
    keptTreeIsAhead = keptTree != restored;
}

void StateKeeper::setMarksChanges (bool shouldMark)
{
    catchUp();

    const std::scoped_lock lock (mutex);
    marksChanges = shouldMark;
}

/** An invalid tree, if the data is to be ignored. */
juce::ValueTree StateKeeper::read (const void* data, size_t size) const
{
    if (! startsWithWellFormedTree (data, size))
        return {};

    const auto tree = juce::ValueTree::readFromData (data, size);
    return couldBeSavedAndRestored (tree) ? tree : juce::ValueTree();
}

/** What we add could push a stranger's tree over the size that we accept, and every later save would be useless. */
bool StateKeeper::couldBeSavedAndRestored (const juce::ValueTree& tree) const
{
    auto completed = tree.createCopy();
    addMissingParametersTo (completed);
    writeCurrentValuesTo (completed);
    completed.setProperty (StateId::currentPreset, {}, nullptr).setProperty (StateId::presetModified, {}, nullptr);

    juce::MemoryOutputStream stream;
    completed.writeToStream (stream);
    return startsWithWellFormedTree (stream.getData(), stream.getDataSize());
}

void StateKeeper::setParametersFrom (const juce::ValueTree& tree) const
{
    for (const auto& node : tree)
        if (auto* parameter = valueTreeState.getParameter (parameterIdOf (node)))
            restoreParameter (*parameter, node);
}

void StateKeeper::addMissingParametersTo (juce::ValueTree& tree) const
{
    const auto present = parameterIdsIn (tree);

    for (const auto& id : parameterIds)
        if (! present.contains (id))
            tree.appendChild ({ StateId::parameterNode, { { StateId::parameterId, id } } }, nullptr);
}

/** Returns whether that changed any. */
bool StateKeeper::writeCurrentValuesTo (juce::ValueTree& tree) const
{
    auto changed = false;

    for (auto node : tree)
    {
        if (const auto* parameter = valueTreeState.getRawParameterValue (parameterIdOf (node)))
        {
            const juce::var value (static_cast<double> (parameter->load()));
            changed |= node[StateId::parameterValue] != value;
            node.setProperty (StateId::parameterValue, value, nullptr);
        }
    }

    return changed;
}

void StateKeeper::writeCurrentValuesAndMarkTo (juce::ValueTree& tree) const
{
    if (writeCurrentValuesTo (tree) && marksChanges)
        tree.setProperty (StateId::presetModified, true, nullptr);
}

void StateKeeper::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    const std::scoped_lock lock (mutex);

    if (tree == valueTreeState.state && ! keptTreeIsAhead)
        keptTree.setProperty (property, tree[property], nullptr);
}
} // namespace mirewold
