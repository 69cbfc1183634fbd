#pragma once

#include "engine/Ballistics.h"
#include "engine/OnePoleSmoother.h"

namespace mirewold
{
/** Stereo-linked saturation in parallel with the clean signal. It does not shape the waveform itself: it turns the
    tanh of the pair's level into one smoothed gain for both channels.
*/
template <std::floating_point Sample>
struct SaturationStage final
{
    SaturationStage() { follower.setReleaseMs (1); }

    void process (Sample* left, Sample* right)
    {
        const auto mix = std::sqrt (amountSmoother.next (amountPercent / 100));
        const auto gain = nextGain (linkedLevel (*left, *right));

        *left = *left * gain * mix + (1 - mix) * *left;
        *right = *right * gain * mix + (1 - mix) * *right;
    }

    virtual void waveshape (Sample& x) { x = std::tanh (x); }

    Sample amountPercent = 0;
    Ballistics<Sample> follower { 1 };
    OnePoleSmoother<Sample> amountSmoother { 0 };

private:
    Sample nextGain (Sample level)
    {
        auto shaped = level;
        waveshape (shaped);

        return level > 0 ? follower.process (shaped / level) : follower.getState();
    }
};
} // namespace mirewold
