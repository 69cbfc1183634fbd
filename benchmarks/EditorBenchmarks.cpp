#include "processor/GuipluginAudioProcessor.h"
#include "resources/BinaryData.h"

#include <benchmark/benchmark.h>

namespace mirewold::test
{
namespace
{
/** Up to and including the first paint. */
void openEditor (juce::AudioProcessor& processor)
{
    const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
    benchmark::DoNotOptimize (editor->createComponentSnapshot (editor->getLocalBounds()).getWidth());
}

void openCold (benchmark::State& state)
{
    GuipluginAudioProcessor processor;

    for ([[maybe_unused]] auto iteration : state)
    {
        juce::ImageCache::releaseUnusedImages();
        openEditor (processor);
    }
}

void openAgain (benchmark::State& state)
{
    GuipluginAudioProcessor processor;
    openEditor (processor);

    for ([[maybe_unused]] auto iteration : state)
        openEditor (processor);
}

void decodePictures (benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state)
    {
        std::vector<juce::Image> pictures;

        for (const auto* name : BinaryData::namedResourceList)
        {
            int size = 0;
            const auto* bytes = BinaryData::getNamedResource (name, size);
            pictures.push_back (juce::ImageFileFormat::loadFrom (bytes, static_cast<size_t> (size)));
        }
    }
}

/** The CPU time over the real time is the share of a core that an open window takes. Needs a display. */
void idleWindow (benchmark::State& state)
{
    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
        return state.SkipWithError ("no display");

    GuipluginAudioProcessor processor;
    const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
    editor->addToDesktop (0);
    editor->setVisible (true);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (500);

    // The loop that an application runs: runDispatchLoopUntil polls, and that would be most of the cost.
    juce::Timer::callAfterDelay (5000, [] { juce::MessageManager::getInstance()->stopDispatchLoop(); });

    for ([[maybe_unused]] auto iteration : state)
        juce::MessageManager::getInstance()->runDispatchLoop();
}

BENCHMARK (openCold)->Unit (benchmark::kMillisecond);
BENCHMARK (openAgain)->Unit (benchmark::kMillisecond);
BENCHMARK (decodePictures)->Unit (benchmark::kMillisecond);
BENCHMARK (idleWindow)->Iterations (1)->MeasureProcessCPUTime()->Unit (benchmark::kMillisecond);
} // namespace
} // namespace mirewold::test
