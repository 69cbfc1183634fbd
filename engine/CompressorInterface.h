#pragma once

#include <concepts>

namespace mirewold
{
/** A compressor that works on single samples, in place. */
template <std::floating_point Sample>
class CompressorInterface
{
public:
    virtual ~CompressorInterface() = default;

    virtual void prepare (Sample sampleRate) = 0;
    virtual void processMono (Sample* sample, Sample key) = 0;
    virtual void processStereo (Sample* left, Sample* right, Sample key) = 0;

    /** While on, the detector follows the key instead of the programme; while off, the key is ignored. */
    virtual void setKeyInputMode (bool on) = 0;
};
} // namespace mirewold
