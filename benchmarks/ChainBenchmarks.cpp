/*
 * Measures how long the processor takes to render one fixed input under four sets of parameter
 * values. Each run sets the values, then prepares the processor, and only then enters the timed
 * loop, so setup and input creation stay out of the result.
 */
#include "processor/GuipluginAudioProcessor.h"
#include "tests/support/Driving.h"

#include <benchmark/benchmark.h>

namespace mirewold::test
{
namespace
{
using namespace ParameterId;

/** One second of stereo at 48 kHz, in blocks of 128. */
void chain (benchmark::State& state, const Values& values)
{
    GuipluginAudioProcessor processor;
    setValues (processor, values);
    prepare (processor);

    const auto input = hits (1.0);

    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize (render (processor, input).getSample (0, 0));

    // Inverting the rate gives time per frame: 48000 frames rendered in 4.8 ms read as 100 ns.
    state.counters["per frame"] = { static_cast<double> (input.getNumSamples()),
                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert };
}

BENCHMARK_CAPTURE (chain, defaults, Values {});
BENCHMARK_CAPTURE (chain, smash15, Values { { smash, 15 } });
BENCHMARK_CAPTURE (chain, smash15_typeIV_plain_halfWet_2x,
                   Values { { smash, 15 }, { typeD, 1 }, { attack, 0 }, { dryWet, 50 }, { oversampling, 1 } });
BENCHMARK_CAPTURE (chain, smash15_typeII_8x, Values { { smash, 15 }, { typeB, 1 }, { oversampling, 3 } });
} // namespace
} // namespace mirewold::test
