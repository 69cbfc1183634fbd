#pragma once

#include "platform/interface/Types.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace mirewold
{
/** In the order of registration. The surround formats are left out: the processor would refuse them all. */
inline constexpr AAX_EStemFormat stemFormats[] { AAX_eStemFormat_Mono, AAX_eStemFormat_Stereo };

inline juce::AudioProcessor::BusesLayout layoutOf (AAX_EStemFormat input, AAX_EStemFormat output)
{
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (juce::AudioChannelSet::canonicalChannelSet (channelCountOf (input)));
    layout.outputBuses.add (juce::AudioChannelSet::canonicalChannelSet (channelCountOf (output)));
    return layout;
}
} // namespace mirewold
