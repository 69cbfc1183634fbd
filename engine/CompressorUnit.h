#pragma once

#include "engine/CompressorChannel.h"
#include "engine/CompressorInterface.h"

#include <algorithm>
#include <array>
#include <memory>

namespace mirewold
{
/** The compressor engine as its owner sees it: times and ratio are picked from tables, gains are in decibels.
    For one thread at a time; nothing allocates after construction. An index outside its table is clamped.
*/
template <std::floating_point Sample>
class CompressorUnit final : public CompressorInterface<Sample>
{
public:
    void prepare (Sample sampleRate) override
    {
        channel->inputGain.smoother.setSampleRate (sampleRate);
        channel->core.prepare (sampleRate);
        channel->outputGain.smoother.setSampleRate (sampleRate);
        channel->keyGain.smoother.setSampleRate (sampleRate);
    }

    void processMono (Sample* sample, Sample key) override { channel->processMono (sample, key); }
    void processStereo (Sample* left, Sample* right, Sample key) override { channel->processStereo (left, right, key); }
    void setKeyInputMode (bool on) override { channel->core.keyInputMode = on; }

    void setAttackIndex (int index) { channel->core.envelope.setAttackMs (lookUp (attackTimesMs, index)); }
    void setReleaseIndex (int index) { channel->core.envelope.setReleaseMs (lookUp (releaseTimesMs, index)); }

    void setRatioIndex (int index)
    {
        channel->core.ratioTarget = lookUp (ratios, index);
        channel->core.saturationAmount = index >= saturatingRatioIndex ? Sample (1) : Sample (0);
    }

    /** Drives the key along with the programme. */
    void setInputGainDb (Sample gainDb) { channel->inputGain.target = channel->keyGain.target = targetFor (gainDb); }
    void setOutputGainDb (Sample gainDb) { channel->outputGain.target = targetFor (gainDb); }

    /** The gain change of the last sample: 0 or negative. */
    Sample getGainReductionDb() const { return channel->core.gainChangeDb; }

private:
    static constexpr std::array attackTimesMs { 10.0, 0.8, 0.67, 0.54, 0.41, 0.28, 0.15, 0.02, 0.0 };
    static constexpr std::array releaseTimesMs { 1100.0, 925.0, 750.0, 575.0, 400.0, 225.0, 50.0, 0.0 };

    // The last ratio is out of order on purpose: it is the one that brings in the saturation.
    static constexpr std::array ratios { 1.0, 2.0, 4.0, 8.0, 12.0, 20.0, 16.0 };
    static constexpr int saturatingRatioIndex = 6;

    template <std::size_t size>
    static Sample lookUp (const std::array<double, size>& table, int index)
    {
        return static_cast<Sample> (table[static_cast<std::size_t> (std::clamp (index, 0, int { size } - 1))]);
    }

    // Not gainFromDb: the last bit of a target decides on which sample its smoother lands.
    static Sample targetFor (Sample gainDb) { return std::pow (Sample (10), gainDb / 20); }

    const std::unique_ptr<CompressorChannel<Sample>> channel = std::make_unique<CompressorChannel<Sample>>();
};
} // namespace mirewold
