#pragma once

#include <cstddef>
#include <vector>

namespace mirewold
{
/** The root mean square of the latest values, of which one is pushed per block. For one thread at a time; only
    prepare allocates.
*/
class RmsWindow
{
public:
    /** Makes a zeroed slot for each whole block that fits in the window, which may be none. */
    void prepare (float sampleRate, float blockSize, int windowMs);

    void push (float x);
    float getRms() const;

private:
    std::size_t writeIndex = 0;
    std::vector<float> squares;
};
} // namespace mirewold
