#include "processor/LatencyReporter.h"

#include "processor/OversamplerSet.h"

namespace mirewold
{
namespace
{
constexpr int pollingRateHz = 20;

int latencyOf (int oversamplingIndex)
{
    // The oversamplers in use belong to the audio thread, but a likeness has the same latency.
    const auto latency = makeOversampler (1, static_cast<size_t> (oversamplingIndex), 1)->getLatencyInSamples();

    // Truncated, not rounded: saved mixes are aligned to that.
    return static_cast<int> (latency);
}
} // namespace

LatencyReporter::LatencyReporter (juce::AudioProcessor& processorToReportFor, const ChainSettingsReader& settings)
    : processor (processorToReportFor),
      settingsReader (settings)
{
}

LatencyReporter::~LatencyReporter()
{
    stopTimer();
}

void LatencyReporter::prepare (int oversamplingIndex)
{
    report (oversamplingIndex);
    startTimerHz (pollingRateHz);
}

void LatencyReporter::timerCallback()
{
    report (settingsReader.readOversamplingIndex());
}

void LatencyReporter::report (int oversamplingIndex)
{
    if (reportedIndex.exchange (oversamplingIndex) == oversamplingIndex)
        return;

    // A preparation on another thread may overtake this report, and must have the last word.
    for (auto told = -1; told != reportedIndex;)
    {
        told = reportedIndex;
        processor.setLatencySamples (latencyOf (told));
    }
}
} // namespace mirewold
