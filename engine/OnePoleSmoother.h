#pragma once

#include "engine/Conversions.h"

namespace mirewold
{
/** Glides towards a target that its owner holds, covering 99 % of a step in its time, and in the end lands on it
    exactly.
*/
template <std::floating_point Sample>
class OnePoleSmoother final
{
public:
    explicit OnePoleSmoother (Sample initialValue)
    {
        reset (initialValue);
        setTimeMs (20);
    }

    virtual void setSampleRate (Sample rate)
    {
        sampleRate = rate;
        updateCoefficient();
    }

    void setTimeMs (Sample ms)
    {
        timeMs = ms;
        updateCoefficient();
    }

    void reset (Sample value)
    {
        current = value;
        forgetPrevious();
    }

    Sample next (Sample target)
    {
        const auto candidate = (target - current) * coefficient + current;

        // Rounding stalls the glide just short of the target.
        if (candidate == previous)
            return current = previous = target;

        previous = current;
        return current = candidate;
    }

private:
    Sample coefficientFor (Sample ms) const { return onePoleCoefficient (ms, sampleRate, logConstant); }

    void updateCoefficient()
    {
        coefficient = coefficientFor (timeMs);
        forgetPrevious();
    }

    /** Any value but the current one will do: the next step must not pass for a stall. */
    void forgetPrevious() { previous = current != 0 ? -current : Sample (1); }

    Sample sampleRate = initialSampleRate;
    Sample timeMs = 0;
    Sample coefficient = 1;
    Sample current = 0;
    Sample previous = 1;
    static constexpr auto logConstant = Sample (-4.605);
};
} // namespace mirewold
