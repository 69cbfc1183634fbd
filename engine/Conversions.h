#pragma once

#include <cmath>
#include <concepts>
#include <numbers>

namespace mirewold
{
/** The rate that the engine assumes until it is prepared. */
inline constexpr int initialSampleRate = 44100;

/** The one-pole coefficient that leaves e^logConstant of a step after timeMs. */
template <std::floating_point Sample>
Sample onePoleCoefficient (Sample timeMs, Sample sampleRate, Sample logConstant)
{
    if (timeMs == 0)
        return 1;

    return 1 - std::exp (logConstant / ((timeMs * Sample (0.001)) * sampleRate));
}

// These two run on every sample, where exp and log cost far less than pow and log10.

template <std::floating_point Sample>
Sample gainFromDb (Sample db)
{
    return std::exp (db * (std::numbers::ln10_v<Sample> / 20));
}

template <std::floating_point Sample>
Sample dbFromGain (Sample gain)
{
    return std::log (gain) * (20 / std::numbers::ln10_v<Sample>);
}

/** The one level that stands for both channels, so that they always get the same gain. */
template <std::floating_point Sample>
Sample linkedLevel (Sample left, Sample right)
{
    return (std::abs (left) + std::abs (right)) * Sample (0.5);
}
} // namespace mirewold
