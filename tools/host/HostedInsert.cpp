/*
 * Pairs the component that fits a channel count with a parameter object of its own, which is
 * prepared first and then passed along with each block of audio.
 */
#include "tools/host/HostedInsert.h"

#include <stdexcept>

namespace mirewold
{
// The component is held by reference, so its record must outlive the insert.
HostedInsert::HostedInsert (const Plugin& plugin, int numChannels)
    : component (plugin.findComponent (numChannels)),
      parameters (plugin.createParameters())
{
}

void HostedInsert::prepare (double sampleRate, int maximumBlockSize)
{
    if (! parameters->prepare ({ component.getInput(), component.getOutput(), sampleRate, maximumBlockSize }))
        throw std::runtime_error ("the plug-in could not be prepared");
}

void HostedInsert::processInPlace (float* const* channels, int numSamples)
{
    // Input and output are the same buffers, so the result replaces the audio passed in.
    component.process ({ .instance = parameters.get(),
                         .audioIn = channels,
                         .audioOut = channels,
                         .bufferLength = numSamples,
                         .bypass = false });
}
} // namespace mirewold
