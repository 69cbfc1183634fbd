#pragma once

#include <algorithm>
#include <cmath>

namespace mirewold
{
/** The number of frames in every knob's strip and in the indicator's. */
inline constexpr int filmStripFrames = 129;

/** How a knob's value picks its frame. Free of JUCE, because the artwork painter places the scale marks with it. */
enum class KnobTaper
{
    linear,
    skewed ///< A power curve that puts twice the minimum at a fifth of the travel.
};

/** Rounds up, so the first frame shows at the very minimum only. A range that the taper cannot map gives frame 0. */
inline int knobFrameFor (KnobTaper taper, double value, double minimum, double maximum)
{
    auto travel = (value - minimum) / (maximum - minimum);

    if (taper == KnobTaper::skewed)
    {
        constexpr double logOfOneFifth = -1.6094379124341003;
        const auto exponent = static_cast<float> (logOfOneFifth / std::log (minimum / (maximum - minimum)));
        travel = std::pow (travel, static_cast<double> (exponent));
    }

    return travel > 0.0 ? static_cast<int> (std::ceil (std::min (travel, 1.0) * (filmStripFrames - 1))) : 0;
}
} // namespace mirewold
