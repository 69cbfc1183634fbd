/*
 * Keeps squared values in a ring buffer and averages them on demand.
 */
#include "processor/RmsWindow.h"

#include <cmath>
#include <numeric>

namespace mirewold
{
void RmsWindow::prepare (float sampleRate, float blockSize, int windowMs)
{
    const auto numBlocks = static_cast<float> (windowMs) * sampleRate / (blockSize * 1000.0f);

    // Rounded down: 300 ms at 48 kHz in blocks of 512 makes 28.125, so 28 slots.
    squares.assign (static_cast<std::size_t> (numBlocks), 0.0f);
    writeIndex = 0;
}

void RmsWindow::push (float x)
{
    if (squares.empty())
        return;

    squares[writeIndex] = x * x;
    writeIndex = (writeIndex + 1) % squares.size();
}

float RmsWindow::getRms() const
{
    if (squares.empty())
        return 0.0f;

    // Slots not yet written count as zeros, so the result builds up gradually after prepare.
    return std::sqrt (std::accumulate (squares.begin(), squares.end(), 0.0f) / static_cast<float> (squares.size()));
}
} // namespace mirewold
