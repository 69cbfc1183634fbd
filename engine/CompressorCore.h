#pragma once

#include "engine/Ballistics.h"
#include "engine/OnePoleSmoother.h"
#include "engine/SaturationStage.h"

#include <algorithm>

namespace mirewold
{
/** Computes and applies the gain reduction for one sample pair: a peak detector, a hard knee at full scale,
    ballistics in decibels, and a saturation that grows with the reduction.
*/
template <std::floating_point Sample>
struct CompressorCore final
{
    /** Changes how fast things move, and never where they stand. */
    virtual void prepare (Sample sampleRate)
    {
        envelope.setSampleRate (sampleRate);
        saturation.follower.setSampleRate (sampleRate);
        saturation.amountSmoother.setSampleRate (sampleRate);
        ratioSmoother.setSampleRate (sampleRate);
    }

    void process (Sample* left, Sample* right, Sample key)
    {
        const auto level = keyInputMode ? std::abs (key) : linkedLevel (*left, *right);
        const auto levelDb = level < floorLinear ? floorDb : dbFromGain (level);

        const auto slope = 1 - 1 / ratioSmoother.next (ratioTarget);
        const auto reductionDb = -std::min ((thresholdDb - levelDb) * slope, Sample (0));
        gainChangeDb = -envelope.process (reductionDb);

        const auto depth = std::max (gainChangeDb, saturationReferenceDb) / saturationReferenceDb;
        saturation.amountPercent = depth * 100 * saturationAmount;
        saturation.process (left, right);

        const auto gain = gainFromDb (gainChangeDb);
        *left *= gain;
        *right *= gain;
    }

    static constexpr Sample thresholdDb = 0;

    Sample ratioTarget = 1;
    Sample gainChangeDb = 0;
    Sample saturationAmount = 0;
    static constexpr Sample saturationReferenceDb = -6; ///< The gain change at which the saturation is fully in.
    bool keyInputMode = false;
    static constexpr Sample floorDb = -96;
    const Sample floorLinear = gainFromDb (floorDb);
    Ballistics<Sample> envelope { 0 };
    SaturationStage<Sample> saturation;
    OnePoleSmoother<Sample> ratioSmoother { 1 };
};
} // namespace mirewold
