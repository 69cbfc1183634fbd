#pragma once

#include "tools/host/Plugin.h"

namespace mirewold
{
/** An insert on a track: the plug-in's parameter object, and the component for the track's width. Failures throw. */
class HostedInsert
{
public:
    HostedInsert (const Plugin& plugin, int numChannels);

    void prepare (double sampleRate, int maximumBlockSize);
    void processInPlace (float* const* channels, int numSamples);

    const ComponentRecord& component;
    const std::unique_ptr<EffectParameters> parameters;
};
} // namespace mirewold
