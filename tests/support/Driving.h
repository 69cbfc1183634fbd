/*
 * Drives a processor as a host would, with no window or message loop. Parameters are found by ID
 * and set or read in their own units, and state passes through memory blocks. For sound, a test
 * calls prepare() first, then makes a signal with sine(), hits() or synthesise() and sends it
 * through render() or play(), at the same rate throughout.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <numbers>

/** What a host does to a processor, and signals to play through it. */
namespace mirewold::test
{
using Audio = juce::AudioBuffer<float>;
using Values = std::vector<std::pair<const char*, float>>;

// Searches the whole list on each call. An unknown ID throws, so a misspelt one fails the test,
// and so does a parameter met on the way that has no range.
inline juce::RangedAudioParameter& parameterOf (juce::AudioProcessor& processor, const juce::String& id)
{
    for (auto* parameter : processor.getParameters())
        if (auto& ranged = dynamic_cast<juce::RangedAudioParameter&> (*parameter); ranged.paramID == id)
            return ranged;

    throw std::invalid_argument (id.toStdString());
}

inline void setValues (juce::AudioProcessor& processor, const Values& values)
{
    for (const auto& [id, value] : values)
    {
        // Values come in the parameter's own units, but the host interface takes 0 to 1.
        auto& parameter = parameterOf (processor, id);
        parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
    }
}

inline float valueOf (juce::AudioProcessor& processor, const char* id)
{
    const auto& parameter = parameterOf (processor, id);
    return parameter.convertFrom0to1 (parameter.getValue());
}

inline juce::MemoryBlock chunkOf (juce::AudioProcessor& processor)
{
    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);
    return chunk;
}

inline void restore (juce::AudioProcessor& processor, const juce::MemoryBlock& chunk)
{
    processor.setStateInformation (chunk.getData(), static_cast<int> (chunk.getSize()));
}

inline void prepare (juce::AudioProcessor& processor, double rate = 48000, int blockSize = 128, int numChannels = 2)
{
    // The channel layout, rate and block size must be in place before prepareToPlay, which may
    // read them.
    processor.setPlayConfigDetails (numChannels, numChannels, rate, blockSize);
    processor.prepareToPlay (rate, blockSize);
}

/** Processes a stretch of the audio in place, block by block. */
inline void play (juce::AudioProcessor& processor, Audio& audio, int start, int end, int blockSize)
{
    juce::MidiBuffer midi;

    for (; start < end; start += blockSize)
    {
        // Refers to the caller's samples without copying them. The last block may be shorter: 300
        // samples in blocks of 128 give 128, 128 and 44.
        Audio block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, std::min (blockSize, end - start));
        processor.processBlock (block, midi);
    }
}

// Takes the audio by value, so the caller's signal stays as it was and can be compared with the
// result.
inline Audio render (juce::AudioProcessor& processor, Audio audio, int blockSize = 128)
{
    play (processor, audio, 0, audio.getNumSamples(), blockSize);
    return audio;
}

/** The function gets the channel and the time in seconds. */
template <typename Function>
Audio synthesise (double seconds, double rate, int numChannels, Function function)
{
    // A fraction of a sample is cut off.
    Audio audio (numChannels, static_cast<int> (seconds * rate));

    for (int channel = 0; channel < numChannels; ++channel)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            audio.setSample (channel, i, static_cast<float> (function (channel, i / rate)));

    return audio;
}

inline double sineAt (double hz, double time)
{
    return std::sin (2 * std::numbers::pi * hz * time);
}

inline Audio sine (double hz, double amplitude, double seconds, double rate = 48000)
{
    return synthesise (seconds, rate, 2, [=] (int, double time) { return amplitude * sineAt (hz, time); });
}

/** Eight decaying hits a second, from bass to treble, and not the same on both sides. */
inline Audio hits (double seconds, double rate = 48000, int numChannels = 2)
{
    return synthesise (seconds, rate, numChannels,
                       [] (int channel, double time)
                       {
                           // Starts again at 1 every eighth of a second and falls to exp(-3),
                           // about 0.05, before the next hit. The second channel has 95 and 730 Hz
                           // where the first has 70 and 930.
                           const auto decay = std::exp (-24 * std::fmod (time, 0.125));
                           return decay
                                  * (0.5 * sineAt (70 + 25 * channel, time) + 0.3 * sineAt (930 - 200 * channel, time)
                                     + 0.1 * sineAt (7100, time));
                       });
}
} // namespace mirewold::test
