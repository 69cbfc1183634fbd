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
    writeCurrentValuesTo (tree);

    juce::MemoryOutputStream stream (destination, false);
    tree.writeToStream (stream);
}

void StateKeeper::restore (const void* data, size_t size)
{
    if (! startsWithWellFormedTree (data, size))
        return;

    auto tree = juce::ValueTree::readFromData (data, size);

    if (! couldBeSavedAndRestored (tree))
        return;

    setParametersFrom (tree);
    addMissingParametersTo (tree);

    const auto onMessageThread = juce::MessageManager::existsAndIsLockedByCurrentThread();

    {
        const std::scoped_lock lock (mutex);
        keptTree = tree.createCopy();
        keptTreeIsAhead = ! onMessageThread;
    }

    if (onMessageThread)
    {
        // The parameter state sets every parameter from its new tree, to the default where it finds no value.
        writeCurrentValuesTo (tree);
        valueTreeState.state = tree;
    }
    else
    {
        triggerAsyncUpdate();
    }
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

void StateKeeper::writeCurrentValuesTo (juce::ValueTree& tree) const
{
    for (auto node : tree)
        if (const auto* value = valueTreeState.getRawParameterValue (parameterIdOf (node)))
            node.setProperty (StateId::parameterValue, static_cast<double> (value->load()), nullptr);
}

void StateKeeper::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    const std::scoped_lock lock (mutex);

    if (tree == valueTreeState.state && ! keptTreeIsAhead)
        keptTree.setProperty (property, tree[property], nullptr);
}

// Only the preset's name and mark are handed over. Swapping the whole tree in this late would set every parameter
// once more, and could undo what the host has set since.
void StateKeeper::handleAsyncUpdate()
{
    std::unique_lock lock (mutex);

    if (! keptTreeIsAhead)
        return;

    const auto restored = keptTree;
    lock.unlock();

    // Flushes the restored values into the tree now, while they cannot yet pass for a modification.
    valueTreeState.copyState();

    for (const auto* property : { StateId::currentPreset, StateId::presetModified })
        valueTreeState.state.setProperty (property, restored[property], nullptr);

    lock.lock();
    keptTreeIsAhead = keptTree != restored;
}
} // namespace mirewold
