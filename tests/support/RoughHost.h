#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <future>
#include <memory>
#include <random>
#include <thread>
#include <utility>
#include <vector>

namespace mirewold::test
{
/** One instance of the plug-in, in whichever format. The calls come from the test's own thread unless noted. */
class RoughInsert
{
public:
    virtual ~RoughInsert() = default;

    /** Never while audio runs. */
    virtual void prepare (double sampleRate, int maximumBlockSize) = 0;

    /** On the audio thread, in place. There are always two channels; a mono insert leaves the second alone. */
    virtual void process (float* const* channels, int numSamples) = 0;

    // On other threads too. Values are normalised, and the indices are those of the sixteen parameters.
    virtual float getParameter (int index) = 0;
    virtual void setParameter (int index, float value) = 0;
    virtual std::vector<char> save() = 0;
    virtual void restore (const std::vector<char>& state) = 0;

    virtual void openWindow() = 0;
    virtual void closeWindow() = 0;

    /** Handles the messages that are waiting, and returns soon. */
    virtual void pumpMessages() = 0;
};

/** Treats several inserts as roughly as a host may, and reports what it finds as test failures. Free of JUCE.

    The seed fixes what is done to them, but not how the threads interleave.
*/
class RoughHost
{
public:
    RoughHost (std::vector<std::unique_ptr<RoughInsert>> insertsToDrive, unsigned seed)
        : inserts (std::move (insertsToDrive)),
          windowIsOpen (inserts.size(), false),
          random (seed)
    {
    }

    ~RoughHost() { setAllWindows (false); }

    /** Prepares the inserts anew, and puts them through everything while audio runs. */
    void runRound()
    {
        constexpr std::array sampleRates { 8000.0, 22050.0, 44100.0, 48000.0, 96000.0, 192000.0 };
        const auto sampleRate = sampleRates[random() % sampleRates.size()];
        const auto blockSize = 1 + static_cast<int> (random() % (2u << random() % 12));
        SCOPED_TRACE (testing::Message() << sampleRate << " Hz, blocks of up to " << blockSize);

        for (auto& insert : inserts)
            insert->prepare (sampleRate, blockSize);

        const std::jthread audio ([this, blockSize, seed = random()] (std::stop_token stop)
                                  { playNoise (stop, blockSize, Random (seed)); });

        doEverythingAtOnce();
        checkThatNoValueIsLost();
        checkThatStatesComeBack();
        EXPECT_EQ (numBrokenBlocks, 0) << "blocks with output that is not finite";
    }

private:
    using Random = std::mt19937;

    static constexpr int numKnobs = 8, firstType = 11, numTypes = 4, oversampling = 15, numParameters = 16;
    using Setting = std::array<float, numParameters>;

    /** JUCE dispatches until its queue is empty, which on a slow machine endless automation would never let it be. */
    static constexpr int mostActions = 3000;

    /** Half the coarsest step of a knob, and a little. */
    static constexpr float tolerance = 0.002f;

    void playNoise (std::stop_token stop, int blockSize, Random noise)
    {
        std::vector<float> samples (2 * static_cast<size_t> (blockSize));
        const std::array channels { samples.data(), samples.data() + blockSize };

        for (; ! stop.stop_requested(); ++numCycles, breathe())
        {
            for (auto& insert : inserts)
            {
                std::ranges::generate (samples, [&] { return between (-2.0f, 2.0f, noise); });
                insert->process (channels.data(), std::uniform_int_distribution (0, blockSize) (noise));
                numBrokenBlocks += ! std::ranges::all_of (samples, [] (float x) { return std::isfinite (x); });
            }
        }
    }

    /** No outcome is defined here, but for surviving it. */
    void doEverythingAtOnce()
    {
        const auto automate = [] (RoughInsert& insert, Random& dice)
        {
            const auto index = static_cast<int> (dice() % numParameters);
            insert.setParameter (index, std::clamp (between (-0.2f, 1.2f, dice), 0.0f, 1.0f));
        };

        auto swapStates = [last = inserts.front()->save()] (RoughInsert& insert, Random&) mutable
        { insert.restore (std::exchange (last, insert.save())); };

        const auto automation = keepDoing (automate);
        auto states = keepDoing (swapStates);

        for (int i = 0; i < 8; ++i)
        {
            toggleSomeWindow();
            settle();
        }

        // Messages have to keep flowing meanwhile: a format may be waiting for them in the middle of a restore.
        onAnotherThread ([&] { states = {}; });
    }

    void checkThatNoValueIsLost()
    {
        settle();
        const auto settings = randomSettings();

        onAnotherThread ([&] { apply (settings); }, [this] { toggleSomeWindow(); });
        expectSettings (settings);
    }

    void checkThatStatesComeBack()
    {
        setAllWindows (true);
        const auto settings = randomSettings(), others = randomSettings();
        std::vector<std::vector<char>> states;

        onAnotherThread ([&] { apply (settings); });
        onAnotherThread ([&] { states = saveAll(); });
        onAnotherThread ([&] { apply (others); });

        onAnotherThread (
            [&]
            {
                for (size_t i = 0; i < inserts.size(); ++i)
                    inserts[i]->restore (states[i]);

                EXPECT_EQ (saveAll(), states) << "right after restoring";
            });

        EXPECT_EQ (saveAll(), states) << "once the window has caught up";
        expectSettings (settings);
    }

    /** Exactly one Type is on in each, because an open window allows no more. */
    std::vector<Setting> randomSettings()
    {
        std::vector<Setting> settings (inserts.size());

        for (auto& setting : settings)
        {
            // Lower down, a skewed knob's steps are wider than the tolerance.
            std::generate_n (setting.begin(), numKnobs, [this] { return between (0.25f, 1.0f, random); });
            std::generate (&setting[numKnobs], &setting[firstType], [this] { return random() % 2 ? 1.0f : 0.0f; });
            setting[firstType + random() % numTypes] = 1.0f;
            setting[oversampling] = static_cast<float> (random() % 4) / 3.0f;
        }

        return settings;
    }

    /** Zeros first, so that two Types are never on together. */
    void apply (const std::vector<Setting>& settings)
    {
        for (const auto zeros : { true, false })
            for (int index = 0; index < numParameters; ++index, breathe())
                for (size_t i = 0; i < inserts.size(); ++i)
                    if (const auto value = settings[i][static_cast<size_t> (index)]; (value == 0.0f) == zeros)
                        inserts[i]->setParameter (index, value);
    }

    void expectSettings (const std::vector<Setting>& settings)
    {
        for (size_t i = 0; i < inserts.size(); ++i)
            for (int index = 0; index < numParameters; ++index)
                EXPECT_NEAR (inserts[i]->getParameter (index), settings[i][static_cast<size_t> (index)], tolerance)
                    << "parameter " << index << " of insert " << i;
    }

    std::vector<std::vector<char>> saveAll()
    {
        std::vector<std::vector<char>> states;

        for (auto& insert : inserts)
            states.push_back (insert->save());

        return states;
    }

    template <typename Action>
    std::jthread keepDoing (Action action)
    {
        return std::jthread (
            [this, action, dice = Random (random())] (std::stop_token stop) mutable
            {
                for (int i = 0; i < mostActions && ! stop.stop_requested(); ++i, breathe())
                    action (*inserts[dice() % inserts.size()], dice);
            });
    }

    void onAnotherThread (
        const std::function<void()>& work, const std::function<void()>& meanwhile = [] {})
    {
        const auto done = std::async (std::launch::async, work);
        meanwhile();

        while (done.wait_for (std::chrono::seconds (0)) != std::future_status::ready)
            pumpAll();

        settle();
    }

    /** Lets values travel: some formats pass them on only with a block, and the window hears of them by message. */
    void settle()
    {
        for (const auto target = numCycles + 2; numCycles < target;)
            pumpAll();

        for (int i = 0; i < 10; ++i, breathe())
            pumpAll();
    }

    void pumpAll()
    {
        for (auto& insert : inserts)
            insert->pumpMessages();
    }

    void toggleSomeWindow()
    {
        const auto i = random() % inserts.size();
        setWindow (i, ! windowIsOpen[i]);
    }

    void setAllWindows (bool open)
    {
        for (size_t i = 0; i < inserts.size(); ++i)
            setWindow (i, open);
    }

    void setWindow (size_t i, bool open)
    {
        if (open != windowIsOpen[i])
            open ? inserts[i]->openWindow() : inserts[i]->closeWindow();

        windowIsOpen[i] = open;
    }

    static float between (float low, float high, Random& dice)
    {
        return std::uniform_real_distribution (low, high) (dice);
    }

    /** A thread that never paused would fill the message queue faster than it can be emptied. */
    static void breathe() { std::this_thread::sleep_for (std::chrono::microseconds (500)); }

    const std::vector<std::unique_ptr<RoughInsert>> inserts;
    std::vector<bool> windowIsOpen;
    Random random;
    std::atomic<int> numCycles { 0 }, numBrokenBlocks { 0 };
};
} // namespace mirewold::test
