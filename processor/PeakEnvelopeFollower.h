#pragma once

namespace mirewold
{
/** The peak envelope of a sample stream, with instant attack and a release of 0.1 s. For one thread at a time. */
class PeakEnvelopeFollower
{
public:
    explicit PeakEnvelopeFollower (float sampleRate);

    /** Also clears the envelope. */
    void setSampleRate (float sampleRate);

    float process (float x);

private:
    float envelope = 0.0f;
    float attackCoefficient = 1.0f;
    float releaseCoefficient = 1.0f;
    float releaseSeconds = 0.1f;
};
} // namespace mirewold
