#pragma once

#include <juce_events/juce_events.h>

#include <thread>

namespace mirewold::test
{
inline void runMessageLoop (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

/** Runs the message loop until the condition holds. Gives up only after far longer than any machine needs. */
template <typename Condition>
bool eventually (Condition condition)
{
    for (int round = 0; round < 2000 && ! condition(); ++round)
        runMessageLoop (10);

    return condition();
}

/** Delivers all that has been posted so far. */
inline void deliverMessages()
{
    auto delivered = false;
    juce::MessageManager::callAsync ([&] { delivered = true; });
    eventually ([&] { return delivered; });
}

/** Long enough for the parameter state's timer at its slowest. */
inline void letTimersRun()
{
    auto elapsed = false;
    juce::Timer::callAfterDelay (600, [&] { elapsed = true; });
    eventually ([&] { return elapsed; });
}

template <typename Action>
void onAnotherThread (Action action)
{
    std::thread (action).join();
}
} // namespace mirewold::test
