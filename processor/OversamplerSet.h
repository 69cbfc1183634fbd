#pragma once

#include <juce_dsp/juce_dsp.h>

namespace mirewold
{
using Oversampler = juce::dsp::Oversampling<float>;

/** Off, 2x, 4x and 8x: the factor is 2 to the power of the index. */
inline constexpr size_t numOversamplingFactors = 4;

inline std::unique_ptr<Oversampler> makeOversampler (size_t numChannels, size_t factorIndex, size_t maximumLength)
{
    constexpr bool maximumQuality = true, integerLatency = false;

    auto oversampler = std::make_unique<Oversampler> (numChannels, factorIndex, Oversampler::filterHalfBandPolyphaseIIR,
                                                      maximumQuality, integerLatency);
    oversampler->initProcessing (maximumLength);
    return oversampler;
}

/** The three oversamplers of one factor. They are built alike, so their outputs stay in step. */
struct OversamplerSet
{
    std::unique_ptr<Oversampler> main, sidechain, dry;
};
} // namespace mirewold
