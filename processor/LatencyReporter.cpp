#include "processor/LatencyReporter.h"

#include "processor/OversamplerSet.h"

namespace mirewold
{
constexpr int pollingRateHz = 20;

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

    // The oversamplers in use belong to the audio thread, but a likeness has the same latency.
    const auto latency = makeOversampler (1, static_cast<size_t> (oversamplingIndex), 1)->getLatencyInSamples();

    // Truncated, not rounded: saved mixes are aligned to that.
    processor.setLatencySamples (static_cast<int> (latency));
}
} // namespace mirewold
