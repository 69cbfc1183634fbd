#pragma once

#include "engine/Conversions.h"

namespace mirewold
{
/** Follows a value at one speed while it rises and at another while it falls, covering 63.3 % of a step in the
    given time. Both times start at 0 ms.
*/
template <std::floating_point Sample>
class Ballistics
{
public:
    explicit Ballistics (Sample initialState) : state (initialState) {}

    void setSampleRate (Sample rate)
    {
        sampleRate = rate;
        attackCoefficient = coefficientFor (attackMs);
        releaseCoefficient = coefficientFor (releaseMs);
    }

    void setAttackMs (Sample ms)
    {
        attackMs = ms;
        attackCoefficient = coefficientFor (ms);
    }

    void setReleaseMs (Sample ms)
    {
        releaseMs = ms;
        releaseCoefficient = coefficientFor (ms);
    }

    Sample process (Sample input)
    {
        // A NaN fails both tests, and so never enters the state.
        if (input > state)
            state = (input - state) * attackCoefficient + state;
        else if (input < state)
            state = (input - state) * releaseCoefficient + state;

        return state;
    }

    Sample getState() const { return state; }

private:
    Sample coefficientFor (Sample ms) const { return onePoleCoefficient (ms, sampleRate, logConstant); }

    Sample sampleRate = initialSampleRate;
    Sample attackMs = 0;
    Sample releaseMs = 0;
    Sample attackCoefficient = 1;
    Sample releaseCoefficient = 1;
    Sample state;
    static constexpr auto logConstant = Sample (-1.0023935); // ln 0.367, not -1
};
} // namespace mirewold
