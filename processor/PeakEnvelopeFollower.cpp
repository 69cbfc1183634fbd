/*
 * Smooths the rectified input with one pole whose coefficient depends on whether the level rises
 * or falls.
 */
#include "processor/PeakEnvelopeFollower.h"

#include <cmath>

namespace mirewold
{
PeakEnvelopeFollower::PeakEnvelopeFollower (float sampleRate)
{
    setSampleRate (sampleRate);
}

void PeakEnvelopeFollower::setSampleRate (float sampleRate)
{
    envelope = 0.0f;
    // At 48 kHz this is about 0.000208, so 4800 silent samples bring the envelope down to 37
    // percent.
    releaseCoefficient = 1.0f - std::exp (-1.0f / (sampleRate * releaseSeconds));
}

float PeakEnvelopeFollower::process (float x)
{
    const auto level = std::abs (x);
    const auto coefficient = level > envelope ? attackCoefficient : releaseCoefficient;

    envelope = (level - envelope) * coefficient + envelope;
    return envelope;
}
} // namespace mirewold
