#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <mutex>
#include <optional>

namespace mirewold
{
/** Keeps JUCE running for as long as any of these lives. The thread of the first one is JUCE's message thread. */
class FrameworkUse
{
public:
    FrameworkUse();
    ~FrameworkUse();

private:
    std::optional<juce::ScopedJuceInitialiser_GUI> initialiser;
};

/** A use during which no other thread starts or stops JUCE, or dispatches messages. That lets any thread register:
    the timers of its temporary processor cannot fire, and no insert is left with it for a message thread.
*/
class ExclusiveFrameworkUse
{
public:
    ExclusiveFrameworkUse();

private:
    const std::scoped_lock<std::recursive_mutex> lock;
    const FrameworkUse use;
};

/** The library has no message thread of its own: the host lends it one through this. See EffectParameters::idle. */
void dispatchMessages (const std::function<void()>& keepHostRunning);
} // namespace mirewold
