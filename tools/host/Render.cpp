/*
 * Runs audio through an insert in fixed blocks: read interleaved, split by channel, process in
 * place, interleave again and write. The latency is cut from the front and made up at the end, so
 * as many samples are written as were read. Counts are in samples over all channels until the
 * return value, which is in frames.
 */
#include "tools/host/Render.h"

#include <algorithm>

namespace mirewold
{
namespace
{
constexpr size_t blockSize = 512;

/** Files interleave their channels, and the plug-in wants them apart. */
class Block
{
public:
    explicit Block (size_t numChannels) : interleaved (numChannels * blockSize), separate (interleaved.size())
    {
        // The pointers lead into a vector that must not be resized. With 2 channels it holds 1024
        // samples, and the second channel starts at 512.
        for (size_t channel = 0; channel < numChannels; ++channel)
            channels.push_back (&separate[channel * blockSize]);
    }

    void processWith (HostedInsert& insert)
    {
        for (size_t i = 0; i < interleaved.size(); ++i)
            sampleAt (i) = interleaved[i];

        insert.processInPlace (channels.data(), blockSize);

        for (size_t i = 0; i < interleaved.size(); ++i)
            interleaved[i] = sampleAt (i);
    }

    std::vector<float> interleaved;

private:
    // With 2 channels, index 5 is channel 1 (5 % 2), frame 2 (5 / 2).
    float& sampleAt (size_t index) { return channels[index % channels.size()][index / channels.size()]; }

    std::vector<float> separate;
    std::vector<float*> channels;
};
} // namespace

size_t render (AudioReader& input, HostedInsert& insert, AudioWriter& output)
{
    insert.prepare (input.getSampleRate(), blockSize);

    const auto numChannels = static_cast<size_t> (input.getNumChannels());
    auto numToDrop = static_cast<size_t> (insert.parameters->getLatency()) * numChannels;
    size_t numRead = 0, numWritten = 0;
    Block block (numChannels);

    // Past the end of the input, silence pushes out what the latency held back.
    while ((numRead += input.read (block.interleaved)) > numWritten)
    {
        block.processWith (insert);

        // For 600 mono samples and a latency of 100, the first pass drops 100 and keeps 412; the
        // second reads the last 88 and keeps 600 - 412 = 188; the third reads nothing and ends the
        // loop. A latency longer than a block drops whole blocks first.
        const auto numDropped = std::min (numToDrop, block.interleaved.size());
        const auto numKept = std::min (block.interleaved.size() - numDropped, numRead - numWritten);

        output.write (std::span (block.interleaved).subspan (numDropped, numKept));
        numToDrop -= numDropped;
        numWritten += numKept;
    }

    return numWritten / numChannels;
}
} // namespace mirewold
