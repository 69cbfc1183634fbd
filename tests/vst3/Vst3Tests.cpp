/*
 * Loads the built VST3 through JUCE's own plug-in host and checks its sound, its latency, its
 * window and how it bears careless use. The fixture finds the plug-in in its bundle and makes
 * instances on request. For the stress test, each instance is wrapped in an insert that a rough
 * host can prepare, process, save, restore and open at will. Whether state calls are moved to the
 * message thread depends on the build, as does the extra instance whose window stays open
 * throughout a test.
 */
#include "tests/support/BareDisplay.h"
#include "tests/support/Driving.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/RoughHost.h"
#include "tests/support/TemporaryHome.h"

namespace mirewold::test
{
namespace
{
// JUCE asserts, in its host and in its wrapper, that VST3 calls keep to the host's message thread. So the build with
// assertions keeps them there, and only the one without is as rough as a host can be.
#if JUCE_DEBUG
constexpr bool keepToMessageThread = true;
#else
constexpr bool keepToMessageThread = false;
#endif

// The call blocks until the message thread has run the action, so passing the address of a local
// is fine and results are ready on return. It also means that, called from another thread, it
// waits until the message loop gets to it.
void handleState (std::function<void()> action)
{
    const auto call = [] (void* function)
    {
        (*static_cast<std::function<void()>*> (function))();
        return function;
    };

    if (keepToMessageThread)
        juce::MessageManager::getInstance()->callFunctionOnMessageThread (call, &action);
    else
        action();
}

class Vst3Insert final : public RoughInsert
{
public:
    Vst3Insert (std::unique_ptr<juce::AudioProcessor> loaded, int channelCount)
        : plugin (std::move (loaded)),
          numChannels (channelCount)
    {
    }

    // Releases first, even before the first preparation, so each new rate or block size starts
    // from an unprepared plug-in.
    void prepare (double sampleRate, int maximumBlockSize) override
    {
        plugin->releaseResources();
        test::prepare (*plugin, sampleRate, maximumBlockSize, numChannels);
    }

    void process (float* const* channels, int numSamples) override
    {
        Audio block (channels, numChannels, numSamples);
        plugin->processBlock (block, midi);
    }

    float getParameter (int index) override { return plugin->getParameters()[index]->getValue(); }
    void setParameter (int index, float value) override { plugin->getParameters()[index]->setValue (value); }

    std::vector<char> save() override
    {
        juce::MemoryBlock chunk;
        handleState ([&] { chunk = chunkOf (*plugin); });
        return { chunk.begin(), chunk.end() };
    }

    void restore (const std::vector<char>& state) override
    {
        handleState ([&] { test::restore (*plugin, { state.data(), state.size() }); });
    }

    // Each opening must give the default size, so this suits only instances whose window has not
    // been resized.
    void openWindow() override
    {
        window.reset (plugin->createEditorIfNeeded());
        window->addToDesktop (0);
        window->setVisible (true);
        EXPECT_EQ (window->getLocalBounds(), juce::Rectangle (825, 333));
    }

    void closeWindow() override { window = nullptr; }
    void pumpMessages() override { runMessageLoop (1); }

private:
    // Declared before `window` and so destroyed after it, as an editor must be gone before its
    // processor.
    const std::unique_ptr<juce::AudioProcessor> plugin;
    const int numChannels;
    juce::MidiBuffer midi;
    std::unique_ptr<juce::AudioProcessorEditor> window;
};

class Vst3 : public testing::Test
{
protected:
    // A failed assertion returns before `bystander` is made, and `TearDown` still runs, which is
    // why it checks for one.
    void SetUp() override
    {
        ASSERT_TRUE (standInForWindowManager());
        format.findAllTypesForFile (descriptions, MIREWOLD_VST3);
        ASSERT_EQ (descriptions.size(), 1);

        // While none of its windows is open, the wrapper runs its messages on a thread of its own.
        if (keepToMessageThread)
            bystander.emplace (load(), 2).openWindow();
    }

    void TearDown() override
    {
        // With that thread back in charge, JUCE asserts on unloading unless its image cache has had time to expire.
        if (bystander)
        {
            bystander->closeWindow();
            runMessageLoop (10'000);
        }
    }

    std::unique_ptr<juce::AudioProcessor> load()
    {
        return format.createInstanceFromDescription (*descriptions.getFirst(), 48000, 128);
    }

    // `bystander` comes last and is destroyed first, while the format that loaded it and JUCE
    // itself are still there.
    const TemporaryHome home;
    const juce::ScopedJuceInitialiser_GUI framework;
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    std::optional<Vst3Insert> bystander;
};
} // namespace

TEST_F (Vst3, LoadsSoundsAndTellsTheHostOfANewLatency)
{
    EXPECT_EQ (descriptions.getFirst()->name, "MirewoldV2");
    EXPECT_EQ (descriptions.getFirst()->manufacturerName, "Orvalen");

    const auto plugin = load();
    prepare (*plugin);
    // Skips the first 4800 samples, so the start of the tone does not count. At -1 dB, 0.5 becomes
    // about 0.4455, and 0.4435 to 0.4475 passes.
    EXPECT_NEAR (render (*plugin, sine (1000, 0.5, 0.2)).getMagnitude (4800, 4800), 0.5 * 0.891, 0.002); // -1 dB

    constexpr int oversampling = 15;
    plugin->getParameters()[oversampling]->setValue (1.0f);
    // The new value travels to the plug-in with the audio, so something must be rendered before
    // the latency can change. The news comes back later, hence the polling.
    render (*plugin, hits (0.01));
    EXPECT_TRUE (eventually ([&] { return plugin->getLatencySamples() == 4; }));
}

TEST_F (Vst3, WindowReopensAtTheWidthItWasClosedAt)
{
    const auto plugin = load();
    std::unique_ptr<juce::AudioProcessorEditor> window;

    const auto reopen = [&]
    {
        // The old editor must go first: `createEditorIfNeeded` returns one that is still open, and
        // `reset` would then delete the very object it stores.
        window = nullptr;
        window.reset (plugin->createEditorIfNeeded());
        window->addToDesktop (0);
        window->setVisible (true);
    };

    reopen();

    // Heights follow from 333 / 825 of the width, rounded: 700 gives 282.5 and 701 gives 282.9,
    // both 283. A width worked out from the height alone would thus fail for one of them.
    for (const auto& [width, height] :
         { std::pair { 550, 222 }, { 700, 283 }, { 701, 283 }, { 1000, 404 }, { 1650, 666 }, { 825, 333 } })
    {
        window->setSize (width, height);
        reopen();
        EXPECT_EQ (window->getLocalBounds(), juce::Rectangle (width, height)) << window->getLocalBounds().toString();
    }
}

TEST_F (Vst3, SurvivesARoughHost)
{
    std::vector<std::unique_ptr<RoughInsert>> inserts;

    for (const auto numChannels : { 2, 1, 2 })
        inserts.push_back (std::make_unique<Vst3Insert> (load(), numChannels));

    RoughHost host (std::move (inserts), 2);

    // Stops after the first round with a failure, since later ones would only repeat or blur it.
    for (int round = 0; round < 6 && ! HasFailure(); ++round)
        host.runRound();
}
} // namespace mirewold::test
