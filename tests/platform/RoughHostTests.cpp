/*
 * Lets a shared rough host exercise real inserts of the built library, with their windows. An
 * adapter turns the host's generic calls into calls on the insert, its parameters and its editor,
 * and reports a refused call as a test failure.
 */
#include "tests/platform/LibraryTest.h"
#include "tests/support/BareDisplay.h"
#include "tests/support/RoughHost.h"

namespace mirewold::test
{
namespace
{
// Members are destroyed in reverse order, so the window goes first and the insert whose parameters
// it may show goes last.
class LibraryInsert final : public RoughInsert
{
public:
    LibraryInsert (const Plugin& plugin, int numChannels) : insert (plugin, numChannels), window (plugin.createGui()) {}

    void prepare (double sampleRate, int maximumBlockSize) override { insert.prepare (sampleRate, maximumBlockSize); }
    void process (float* const* channels, int numSamples) override { insert.processInPlace (channels, numSamples); }

    float getParameter (int index) override { return parameters.getPosition (index); }
    void setParameter (int index, float value) override { EXPECT_TRUE (parameters.setPosition (index, value)); }

    std::vector<char> save() override
    {
        Chunk chunk;
        EXPECT_TRUE (parameters.saveChunk (chunk));
        return chunk;
    }

    void restore (const std::vector<char>& state) override { EXPECT_TRUE (parameters.restoreChunk (state)); }

    void openWindow() override { EXPECT_TRUE (window->open (parameters, 0)); }
    void closeWindow() override { window->close(); }
    // The idle call stands in for a message loop here, as it is where the library gets its turn.
    void pumpMessages() override { parameters.idle ({}); }

private:
    HostedInsert insert;
    EffectParameters& parameters = *insert.parameters;
    const std::unique_ptr<EffectGui> window;
};
} // namespace

TEST_F (LibraryTest, SurvivesARoughHost)
{
    // Comes first because the inserts open windows later.
    ASSERT_TRUE (standInForWindowManager());
    std::vector<std::unique_ptr<RoughInsert>> inserts;

    // Mixes mono and stereo inserts in one process, with two of the same width.
    for (const auto numChannels : { 2, 1, 2 })
        inserts.push_back (std::make_unique<LibraryInsert> (plugin, numChannels));

    RoughHost host (std::move (inserts), 1);

    // Stops after the first round that fails, so later rounds don't bury its messages.
    for (int round = 0; round < 6 && ! HasFailure(); ++round)
        host.runRound();
}
} // namespace mirewold::test
