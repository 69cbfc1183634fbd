#pragma once

#include "engine/CompressorCore.h"
#include "engine/OnePoleSmoother.h"

namespace mirewold
{
/** A linear gain that glides to its target. */
template <std::floating_point Sample>
struct SmoothedGain
{
    Sample next() { return smoother.next (target); }

    Sample target = 1;
    OnePoleSmoother<Sample> smoother { 1 };
};

/** The core between its input and output gains, with a gain of its own for the key. */
template <std::floating_point Sample>
struct CompressorChannel final
{
    virtual void processMono (Sample* sample, Sample key)
    {
        auto twin = *sample;
        processStereo (sample, &twin, key);
    }

    void processStereo (Sample* left, Sample* right, Sample key)
    {
        // The key gain rests while the key is unused, and later resumes from where it stood.
        if (core.keyInputMode)
            key *= keyGain.next();

        scale (left, right, inputGain.next());
        core.process (left, right, key);
        scale (left, right, outputGain.next());
    }

    CompressorCore<Sample> core;
    SmoothedGain<Sample> inputGain;
    SmoothedGain<Sample> outputGain;
    SmoothedGain<Sample> keyGain;

private:
    static void scale (Sample* left, Sample* right, Sample gain)
    {
        *left *= gain;
        *right *= gain;
    }
};
} // namespace mirewold
