/*
 * Calls the functions that the library exports and checks their names, results, object count and
 * choice of host for traces. The tests use the library that the fixture has loaded, with recording
 * hosts that they create themselves.
 */
#include "tests/platform/LibraryTest.h"
#include "tests/support/Shell.h"

namespace mirewold::test
{
using EntryPoints = LibraryTest;

TEST_F (EntryPoints, AreAllThatTheLibraryExports)
{
    // The C locale fixes the order in which nm sorts the names, so that the output can be compared
    // as one text.
    const auto symbols = runInShell ("LC_ALL=C " MIREWOLD_NM " -D --defined-only -j '" MIREWOLD_LIBRARY "'");

    EXPECT_THAT (MIREWOLD_LIBRARY, testing::EndsWith ("/MirewoldV2.aaxdll"));
    EXPECT_EQ (symbols.output, "ACFCanUnloadNow\nACFGetClassFactory\nACFGetSDKVersion\nACFRegisterComponent\n"
                               "ACFRegisterPlugin\nACFShutdown\nACFStartup\n");
}

TEST_F (EntryPoints, GiveTheirFixedAnswers)
{
    Registry host;
    LibraryObject someObject;

    // Starts out non-null to show that the call clears it.
    HostObject* component = &host.effect;
    EXPECT_EQ (plugin.library.ACFRegisterComponent (&host, 0, &component), 0);
    EXPECT_EQ (component, nullptr);

    // Also starts out non-null, because a refused request must still clear the pointer.
    auto* factory = &someObject;
    EXPECT_EQ (plugin.library.ACFGetClassFactory (&host, &factory), -20009);
    EXPECT_EQ (factory, nullptr);

    std::uint64_t version = 0;
    EXPECT_EQ (plugin.library.ACFGetSDKVersion (&version), 0);
    EXPECT_EQ (version, 0x00000204013449E0u);
}

TEST_F (EntryPoints, CountTheLivingObjects)
{
    auto first = plugin.createParameters(), second = plugin.createParameters();
    auto window = plugin.createGui();
    // The answer is a count and not just a yes or no: two parameter objects and one window make 3.
    EXPECT_EQ (plugin.library.ACFCanUnloadNow(), 3);

    first.reset();
    second.reset();
    EXPECT_EQ (plugin.library.ACFCanUnloadNow(), 1);
}

TEST_F (EntryPoints, TraceThroughTheFirstHostUntilItIsReleased)
{
    const auto& library = plugin.library;
    Registry first, second;

    // Provokes a failure with null arguments and names the host whose trace it reached. Both
    // traces are emptied first, so an older message can't be mistaken for a new one.
    const auto whoHearsOfAFailure = [&]
    {
        first.lastTrace = second.lastTrace = "";
        EXPECT_EQ (library.ACFRegisterPlugin (nullptr, nullptr), -20004);
        return std::string (first.lastTrace.empty() ? "" : "first") + (second.lastTrace.empty() ? "" : "second");
    };

    // Lets go of any host held from before, so that the next one counts as the first.
    EXPECT_EQ (library.ACFShutdown(), 0);
    EXPECT_EQ (library.ACFStartup (&first), 0);
    EXPECT_EQ (library.ACFStartup (&second), 0);
    EXPECT_EQ (whoHearsOfAFailure(), "first");

    // Starting with a null host releases the one held, which is why the second can take its place
    // below.
    EXPECT_EQ (library.ACFStartup (nullptr), 0);
    EXPECT_EQ (whoHearsOfAFailure(), "");

    library.ACFStartup (&second);
    EXPECT_EQ (whoHearsOfAFailure(), "second");

    library.ACFShutdown();
    EXPECT_EQ (whoHearsOfAFailure(), "");
}
} // namespace mirewold::test
