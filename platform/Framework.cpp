#include "platform/Framework.h"

#include "platform/LivingObject.h"

namespace mirewold
{
namespace
{
std::recursive_mutex frameworkMutex;

/** A modal dialog runs a message loop of its own, in which only a timer can give the host its turn. */
class HostTurns final : private juce::Timer
{
public:
    explicit HostTurns (const std::function<void()>& keepHostRunning) : turn (keepHostRunning)
    {
        if (turn != nullptr)
            startTimerHz (turnsPerSecond);
    }

private:
    static constexpr int turnsPerSecond = 30;

    void timerCallback() override { turn(); }

    const std::function<void()> turn;
};
} // namespace

FrameworkUse::FrameworkUse()
{
    const std::scoped_lock lock (frameworkMutex);
    initialiser.emplace();
}

FrameworkUse::~FrameworkUse()
{
    const std::scoped_lock lock (frameworkMutex);
    initialiser.reset();
}

ExclusiveFrameworkUse::ExclusiveFrameworkUse() : lock (frameworkMutex) {}

void dispatchMessages (const std::function<void()>& keepHostRunning)
{
    // The host may delete the last insert in its turn, while this code and JUCE's are still on the stack.
    const LivingObject living;
    const ExclusiveFrameworkUse framework;

    HostTurns turns (keepHostRunning);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (0);
}
} // namespace mirewold
