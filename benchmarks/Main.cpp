/*
 * Runs the registered benchmarks while a temporary home and JUCE's GUI framework are alive, and
 * lets go of both afterwards, framework first.
 */
#include "tests/support/BareDisplay.h"
#include "tests/support/TemporaryHome.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

int main (int argc, char** argv)
{
    mirewold::test::standInForWindowManager();

    const mirewold::test::TemporaryHome home;
    const juce::ScopedJuceInitialiser_GUI framework;

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
