#pragma once

#include "tests/support/TemporaryHome.h"
#include "tools/host/HostedInsert.h"

#include <gmock/gmock.h>

#include <thread>

namespace mirewold::test
{
namespace ParameterIndex
{
inline constexpr int smash = 1, dryWet = 6, outputGain = 7, typeA = 11, typeB = 12, oversampling = 15;
} // namespace ParameterIndex

/** The built library, loaded and registered. Whatever a test makes of it must be gone at the end. */
class LibraryTest : public testing::Test
{
protected:
    ~LibraryTest() override { EXPECT_EQ (plugin.library.ACFCanUnloadNow(), 0); }

    /** Gives up only after far longer than anything takes. */
    static bool idleUntil (EffectParameters& insert, const std::function<bool()>& condition)
    {
        for (int turn = 0; turn < 20000 && ! condition(); ++turn)
        {
            insert.idle ({});
            std::this_thread::sleep_for (std::chrono::milliseconds (1));
        }

        return condition();
    }

    const TemporaryHome home;
    const Plugin plugin { MIREWOLD_LIBRARY };
};
} // namespace mirewold::test
