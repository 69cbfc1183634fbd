#pragma once

#include "processor/Parameters.h"
#include "tests/support/Driving.h"

namespace mirewold::test
{
/** A quarter of a second of hits, with the settings changed halfway. */
struct Scene
{
    double rate;
    int blockSize, numChannels;
    Values atFirst, fromHalfway;

    /** One sample from within the fade-in and five from later on, from each side in turn. */
    std::array<float, 6> probe (juce::AudioProcessor& processor) const
    {
        auto audio = hits (0.25, rate, numChannels);
        const auto length = audio.getNumSamples();

        setValues (processor, atFirst);
        prepare (processor, rate, blockSize, numChannels);
        play (processor, audio, 0, length / 2, blockSize);
        setValues (processor, fromHalfway);
        play (processor, audio, length / 2, length, blockSize);

        std::array<float, 6> samples;
        int channel = 0;

        std::ranges::transform (std::array { 0.0113, 0.0371, 0.1042, 0.1309, 0.1427, 0.2181 }, samples.begin(),
                                [&] (double time)
                                { return audio.getSample (channel++ % numChannels, static_cast<int> (time * rate)); });
        return samples;
    }
};
} // namespace mirewold::test
