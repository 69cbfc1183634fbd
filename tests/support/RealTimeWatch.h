#pragma once

#include <functional>

namespace mirewold::test
{
/** How often the action, in our code or in JUCE's, allocates, frees or takes a lock on this thread. */
int countRealTimeViolations (const std::function<void()>& action);
} // namespace mirewold::test
