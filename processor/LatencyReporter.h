#pragma once

#include "processor/Parameters.h"

namespace mirewold
{
/** Tells the host the latency of the chosen oversampling factor. Between preparations it polls from the message
    thread, because the factor may change on the audio thread, which can neither call the host nor post a message.
*/
class LatencyReporter final : private juce::Timer
{
public:
    LatencyReporter (juce::AudioProcessor& processorToReportFor, const ChainSettingsReader& settings);
    ~LatencyReporter() override;

    /** Reports at once, on the calling thread, and from then on follows the parameter. */
    void prepare (int oversamplingIndex);

private:
    void timerCallback() override;
    void report (int oversamplingIndex);

    juce::AudioProcessor& processor;
    const ChainSettingsReader& settingsReader;
    std::atomic<int> reportedIndex { -1 };
};
} // namespace mirewold
