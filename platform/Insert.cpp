/*
 * Translates the host's calls into calls on one audio processor: preparation, audio, parameters,
 * state, idle time and the editor. Work that may throw goes through succeeds, so that the host
 * sees false instead of an exception. Audio arrives through render, which supplies the channel
 * count, and process relies on the layout that prepare has set. Parameters are addressed by their
 * index in the processor's own list, which findParameter resolves.
 */
#include "platform/Insert.h"

#include "platform/Boundary.h"
#include "platform/StemFormats.h"
#include "processor/GuipluginAudioProcessor.h"
#include "processor/TreeValidator.h"

namespace mirewold
{
namespace
{
// The limits are plain values, whereas the default is normalised and therefore passed on only as
// text. A parameter that is not discrete lists no value strings, which leaves choices empty.
ParameterInfo describe (const juce::RangedAudioParameter& parameter)
{
    constexpr int longestText = 64;

    ParameterInfo info { .id = parameter.getParameterID().toStdString(),
                         .name = parameter.name.toStdString(),
                         .defaultText = parameter.getText (parameter.getDefaultValue(), longestText).toStdString(),
                         .minimum = parameter.getNormalisableRange().start,
                         .maximum = parameter.getNormalisableRange().end,
                         .choices = {} };

    for (const auto& choice : parameter.getAllValueStrings())
        info.choices.push_back (choice.toStdString());

    return info;
}
} // namespace

Insert::Insert() : processor (createPluginFilter())
{
    // Built once and in the processor's order, so a position in this list is also the index that
    // the position methods take.
    for (int index = 0; index < processor->getParameters().size(); ++index)
        parameterInfos.push_back (describe (*findParameter (index)));
}

Insert::~Insert()
{
    // Destroying the members would delete the editor, but would neither tell the processor nor
    // dismiss open menus and dialogs.
    closeEditor();
}

bool Insert::prepare (const StreamFormat& format) noexcept
{
    if (! std::isfinite (format.sampleRate) || format.sampleRate <= 0.0 || format.maximumBlockSize <= 0)
        return false;

    return succeeds (
        [&]
        {
            // The layout has to be in place before prepareToPlay, which may size its work by the
            // channel count. Throwing turns a refusal into the same false as any other failure.
            if (! processor->setBusesLayout (layoutOf (format.input, format.output)))
                throw std::invalid_argument ("unsupported stem formats");

            // Stores the rate and block size in the processor, so that its getters already return
            // the new values during prepareToPlay.
            processor->setRateAndBufferSizeDetails (format.sampleRate, format.maximumBlockSize);
            processor->prepareToPlay (format.sampleRate, format.maximumBlockSize);
        });
}

void Insert::process (const RenderContext& context, int numChannels) noexcept
{
    // Both only refer to memory that is not theirs, or to none.
    juce::AudioBuffer<float> buffer (context.audioOut, numChannels, context.bufferLength);
    juce::MidiBuffer noMidi;

    // The processor works in place on the output, so the input is copied there first. A channel
    // whose input and output share one pointer already holds its samples.
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        if (context.audioIn[channel] != context.audioOut[channel])
            buffer.copyFrom (channel, 0, context.audioIn[channel], context.bufferLength);

    if (context.bypass)
        processor->processBlockBypassed (buffer, noMidi);
    else
        processor->processBlock (buffer, noMidi);
}

juce::RangedAudioParameter* Insert::findParameter (int index) const
{
    // JUCE's array yields null for an index outside it, and the cast passes null on, so callers
    // need only the one test for null.
    return dynamic_cast<juce::RangedAudioParameter*> (processor->getParameters()[index]);
}

float Insert::positionOf (int index, float plainValue) const noexcept
{
    const auto* parameter = findParameter (index);
    // An unknown index gives 0, which is also the position of the range's lower end.
    return parameter != nullptr ? parameter->convertTo0to1 (plainValue) : 0.0f;
}

float Insert::getPosition (int index) const noexcept
{
    const auto* parameter = findParameter (index);
    return parameter != nullptr ? parameter->getValue() : 0.0f;
}

bool Insert::setPosition (int index, float position) noexcept
{
    auto* parameter = findParameter (index);
    const auto inRange = position >= 0.0f && position <= 1.0f; // which NaN is not

    // The parameter state and the editor hear of a value only as listeners, so a plain setValue would go unheard.
    return parameter != nullptr && inRange && succeeds ([&] { parameter->setValueNotifyingHost (position); });
}

bool Insert::saveChunk (Chunk& destination) noexcept
{
    return succeeds (
        [&]
        {
            // Collected apart from the destination, which therefore keeps its content if the
            // processor throws.
            juce::MemoryBlock state;
            processor->getStateInformation (state);
            destination.assign (state.begin(), state.end());
        });
}

// The size is tested first because setStateInformation takes an int: a chunk of 2147483648 bytes
// is refused before anything reads it.
bool Insert::restoreChunk (std::span<const char> chunk) noexcept
{
    // The processor ignores damaged data in silence, so only its own test can tell the host.
    return std::in_range<int> (chunk.size()) && startsWithWellFormedTree (chunk.data(), chunk.size())
           && succeeds ([&] { processor->setStateInformation (chunk.data(), static_cast<int> (chunk.size())); });
}

bool Insert::isPreset (std::span<const char> content) const noexcept
{
    // The cast is unchecked, so createPluginFilter has to go on making a GuipluginAudioProcessor.
    const auto& keeper = static_cast<GuipluginAudioProcessor&> (*processor).getStateKeeper();
    auto result = false;
    // Two answers are combined: whether the test ran to its end, and what it found. The order
    // matters, as result is set only during the call on the left.
    return succeeds ([&] { result = keeper.isPreset (content.data(), content.size()); }) && result;
}

void Insert::idle (const std::function<void()>& keepHostRunning) noexcept
{
    // The host may delete this insert during its turn, so no member may be used after this call.
    succeeds ([&] { dispatchMessages (keepHostRunning); });
}

bool Insert::openEditor (std::uintptr_t parentWindow) noexcept
{
    // A second request is refused and leaves the open editor as it is.
    if (editor != nullptr || juce::Desktop::getInstance().isHeadless())
        return false;

    const auto opened = succeeds (
        [&]
        {
            editor.reset (processor->createEditorIfNeeded());
            editor->addToDesktop (0, reinterpret_cast<void*> (parentWindow));
            editor->setVisible (true);
        });

    // The editor may already exist when a later step throws, and is then taken down again, so that
    // another attempt can start afresh.
    if (! opened)
        closeEditor();

    return opened;
}

void Insert::closeEditor() noexcept
{
    if (editor == nullptr)
        return;

    // Menus and dialogs are windows of their own, and would stay behind. JUCE cannot tell whose they are, so those of
    // other inserts are cancelled too.
    juce::PopupMenu::dismissAllActiveMenus();
    juce::ModalComponentManager::getInstance()->cancelAllModalComponents();

    // JUCE expects the processor to forget its active editor before that editor is deleted.
    processor->editorBeingDeleted (editor.get());
    editor.reset();
}
} // namespace mirewold
