/*
 * Registers the plug-in with recording hosts and checks what they were told: identity, components,
 * formats, and the trace and result code after a failure. The hosts differ in the one answer or
 * exception that a test needs. A last test repeats registration on a second thread while inserts
 * are being made and prepared on this one.
 */
#include "tests/platform/LibraryTest.h"

#include <future>

namespace mirewold::test
{
namespace
{
using testing::ElementsAre;
using testing::Pair;

// Plays the host, its description and its feature info in one object, by handing out itself for
// each. A test sets the general level and the list of supported formats before registering.
struct HostWithStemSupport final : Registry, AAX_IDescriptionHost, AAX_IFeatureInfo
{
    const AAX_IDescriptionHost* DescriptionHost() const override { return this; }
    const AAX_IFeatureInfo* FeatureInfo (FeatureId) const override { return this; }
    AAX_ESupportLevel SupportLevel() const override { return level; }

    AAX_ESupportLevel SupportLevelOf (AAX_EStemFormat format) const override
    {
        return std::ranges::count (supported, format) > 0 ? AAX_eSupportLevel_Supported : AAX_eSupportLevel_Unsupported;
    }

    AAX_ESupportLevel level {};
    std::vector<AAX_EStemFormat> supported;
};

// Mocks the trace, so that a test can demand an exact priority and message.
struct FailingHost : Registry
{
    MOCK_METHOD (void, Trace, (TracePriority, const char*), (noexcept, override));
};

struct HostWithoutDescriptors final : FailingHost
{
    AAX_IEffectDescriptor* NewDescriptor() override { return nullptr; }
};

struct HostWithoutDefinition final : FailingHost
{
    HostObject* QueryInterface (InterfaceId) override { return nullptr; }
};

// The percent sign shows that the text is traced as it is and not used as a format, which would
// replace the %s.
struct HostThatThrowsAText final : FailingHost
{
    void AddPackageName (const char*) override { throw std::runtime_error ("100%s full"); }
};

// Not derived from std::exception, so there is no message to take and the trace must say
// "unknown".
struct HostThatThrowsANumber final : FailingHost
{
    void AddPackageName (const char*) override { throw 1; }
};

class Registration : public LibraryTest
{
protected:
    void expectFailure (FailingHost&& host, AAX_Result result, const std::string& reason)
    {
        // Set before the library is called, since a mock's expectations must precede the calls
        // they cover.
        EXPECT_CALL (
            host, Trace (testing::Eq (0x08000000), testing::StrEq ("AAXRegisterPlugin exception caught: " + reason)));
        // The library keeps the first host it was started with, so the one it has must go before
        // this one can receive the trace.
        plugin.library.ACFShutdown();
        plugin.library.ACFStartup (&host);

        // Starts out non-null to show that a failed registration clears it.
        definition = &host.effect;
        EXPECT_EQ (plugin.library.ACFRegisterPlugin (&host, &definition), result);
        EXPECT_EQ (definition, nullptr);
        // The host is a temporary of the caller, so the library must let go of it before it is
        // destroyed.
        plugin.library.ACFShutdown();
    }

    HostObject* definition = nullptr;
};

// The order of the entries counts too. The stem is expected twice because input and output have
// the same format, and only the stem and the two IDs differ between components.
auto hasProperties (std::uint32_t stem, std::uint32_t nativeId, std::uint32_t audioSuiteId)
{
    return ElementsAre (Pair (11, 0x4d616e75u), Pair (12, 0x52656461u), Pair (60, 1u), Pair (51, stem), Pair (52, stem),
                        Pair (13, nativeId), Pair (14, audioSuiteId), Pair (304, 1u), Pair (309, 1u));
}
} // namespace

TEST_F (Registration, GivesTheIdentityThatSavedProjectsRelyOn)
{
    Registry host;
    ASSERT_EQ (plugin.library.ACFRegisterPlugin (&host, &definition), 0);

    EXPECT_EQ (definition, &host.effect);
    EXPECT_EQ (host.effectId, "com.Orvalen.MirewoldV2");
    EXPECT_EQ (host.manufacturer, "Orvalen");
    EXPECT_THAT (host.packageNames, ElementsAre ("MirewoldV2", "MirewoldV2"));
    EXPECT_EQ (host.packageVersion, 0x30000u);
    EXPECT_THAT (host.effect.names, ElementsAre ("MirewoldV2"));
    EXPECT_EQ (host.effect.category, 2u);

    ASSERT_EQ (host.effect.components.size(), 2u);
    // The mono component comes first, then the stereo one.
    EXPECT_THAT (host.effect.components[0].properties.entries, hasProperties (0x00000001, 0x6a636262, 0x6a796262));
    EXPECT_THAT (host.effect.components[1].properties.entries, hasProperties (0x00010002, 0x6a636363, 0x6a796363));
}

TEST_F (Registration, WritesTheDefaultPreset)
{
    // The test registers nothing itself, so the file must come from setting up the fixture.
    EXPECT_TRUE (exists (home.presetFolder / "Default.rcp"));
}

TEST_F (Registration, OffersOnlyTheFormatsThatTheHostSupports)
{
    constexpr auto mono = AAX_eStemFormat_Mono, stereo = AAX_eStemFormat_Stereo;

    // The offer is mono before stereo, whatever the order of the host's list. A host that supports
    // neither gets no components, yet registration succeeds. One that doesn't answer by property
    // is offered both, although its list is empty.
    const struct
    {
        AAX_ESupportLevel level;
        std::vector<AAX_EStemFormat> supported, offered;
    } cases[] {
        { AAX_eSupportLevel_ByProperty, { stereo, mono }, { mono, stereo } },
        { AAX_eSupportLevel_ByProperty, { mono }, { mono } },
        { AAX_eSupportLevel_ByProperty, { stereo }, { stereo } },
        { AAX_eSupportLevel_ByProperty, { AAX_eStemFormat_None }, {} },
        { AAX_eSupportLevel_Unsupported, {}, { mono, stereo } },
    };

    for (const auto& [level, supported, offered] : cases)
    {
        HostWithStemSupport host;
        host.level = level;
        host.supported = supported;
        ASSERT_EQ (plugin.library.ACFRegisterPlugin (&host, &definition), 0);

        std::vector<AAX_EStemFormat> inputs;
        std::ranges::transform (host.effect.components, std::back_inserter (inputs), &ComponentRecord::getInput);
        EXPECT_EQ (inputs, offered);
    }
}

TEST_F (Registration, TracesEachKindOfFailureAndReturnsItsCode)
{
    expectFailure (HostWithoutDescriptors(), -20004, "AAX result -20004");
    expectFailure (HostWithoutDefinition(), -20004, "AAX result -20004");
    expectFailure (HostThatThrowsAText(), -20042, "100%s full");
    expectFailure (HostThatThrowsANumber(), -20042, "unknown");
}

TEST_F (Registration, OnAnotherThreadLeavesInsertsWorking)
{
    // If an assertion below returns early, the destructor of this future still waits for the
    // thread, so the fixture it uses stays alive.
    auto registrations = std::async (std::launch::async,
                                     [this]
                                     {
                                         for (int i = 0; i < 30; ++i)
                                         {
                                             Registry host;
                                             EXPECT_EQ (plugin.library.ACFRegisterPlugin (&host, &definition), 0);
                                         }
                                     });

    // The body comes before the check, so at least one insert is tried even if the registrations
    // finish first.
    do
    {
        HostedInsert insert (plugin, 2);
        insert.prepare (48000.0, 64);
        insert.parameters->setPosition (ParameterIndex::oversampling, 1.0f);
        // The top setting is 8x, and a latency above zero shows that idling has put it into effect
        // while the other thread was registering.
        ASSERT_TRUE (idleUntil (*insert.parameters, [&] { return insert.parameters->getLatency() > 0; }));
    } while (registrations.wait_for (std::chrono::seconds (0)) != std::future_status::ready);
}
} // namespace mirewold::test
