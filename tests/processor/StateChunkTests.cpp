/*
 * Builds state chunks byte by byte, independently of JUCE's own writer, and checks what the
 * processor makes of them and what it saves. The small helpers nest: a text or count goes into a
 * property, properties and children into a node, sixteen parameter nodes into a chunk. The fixture
 * feeds such bytes to a fresh processor and reads its state back as a string, so that tests can
 * compare whole chunks exactly. Later tests move from good chunks to partial, unknown, damaged and
 * randomly mutated ones.
 */
#include "processor/TreeValidator.h"
#include "tests/support/PluginTest.h"

namespace mirewold::test
{
namespace
{
using namespace ParameterId;
using namespace std::string_literals;

// The byte form, by hand.

std::string text (const std::string& characters)
{
    return characters + '\0';
}

// A length byte, then that many bytes of the number, lowest first. Zero has no digits and becomes
// a single zero byte, while 300 becomes 2, 0x2c, 1.
std::string count (size_t number)
{
    std::string digits;

    for (; number > 0; number >>= 8)
        digits += static_cast<char> (number & 0xff);

    return static_cast<char> (digits.size()) + digits;
}

// The count covers the whole value, including the type byte that the caller puts first: 1 int, 2
// true, 3 false, 4 double, 5 string, 6 64-bit int, 7 array, 8 binary.
std::string property (const std::string& name, const std::string& value)
{
    return text (name) + count (value.size()) + value;
}

std::string number (double value)
{
    // Takes the bytes in memory order, so the expected chunks hold only on a little-endian
    // machine.
    const auto bytes = std::bit_cast<std::array<char, 8>> (value);
    return "\4" + std::string (bytes.begin(), bytes.end());
}

// Both counts are written even when there is nothing to follow, so an empty node is its type and
// two zero bytes.
std::string node (const std::string& type, const std::vector<std::string>& properties,
                  const std::vector<std::string>& children = {})
{
    return text (type) + std::accumulate (properties.begin(), properties.end(), count (properties.size()))
           + std::accumulate (children.begin(), children.end(), count (children.size()));
}

std::string parameter (const std::string& id, double value)
{
    return node ("PARAM", { property ("id", "\5" + text (id)), property ("value", number (value)) });
}

// The order in which a fresh processor saves its parameters. The two value tables below go by the
// same positions, so a change here has to be made there too.
constexpr std::array storedOrder { attack,   typeA,     typeB,       typeC,  typeD,      crust,        smash, preLoCut,
                                   preHiCut, postLoCut, postHighCut, dryWet, outputGain, oversampling, phase, power };

using StoredValues = std::array<double, 16>;
constexpr StoredValues defaults { 1, 1, 0, 0, 0, 0, 0, 20, 20000, 20, 20000, 100, -10, 0, 0, 1 };
// Each value but that of typeC differs from its default, so a parameter that a restore skipped
// would show.
constexpr StoredValues others { 0, 0, 1, 0, 1, -12, 25, 120, 12000, 520, 8020, 50, -41, 2, 1, 0 };

std::string chunk (const std::string& name, bool modified, const StoredValues& values)
{
    std::vector<std::string> children;

    for (size_t i = 0; i < values.size(); ++i)
        children.push_back (parameter (storedOrder[i], values[i]));

    // The mark is carried by the type byte alone, 2 for true and 3 for false, with no data after
    // it.
    return node ("MirewoldV2",
                 { property ("Current_Selected_Preset", "\5" + text (name)),
                   property ("Preset_Has_Been_Modified", modified ? "\2" : "\3") },
                 children);
}

std::string repeated (const std::string& part, int times)
{
    std::string whole;

    while (times-- > 0)
        whole += part;

    return whole;
}

/** Every test runs twice: restoring on the message thread, and on another. */
class StateChunk : public PluginTest, public testing::WithParamInterface<bool>
{
protected:
    // Returns once the processor has taken the bytes, as the other thread is joined, but delivers
    // no messages. Tests that need the follow-up work run the message loop themselves.
    void restore (const std::string& bytes)
    {
        // A copy of the exact size, so that the sanitizer sees any read past the end.
        const auto action = [&] { test::restore (*processor, { bytes.data(), bytes.size() }); };
        GetParam() ? action() : onAnotherThread (action);
    }

    std::string save()
    {
        // The block starts with 5000 zero bytes, so a processor that appended to it, or left its
        // old size, would fail the comparisons.
        juce::MemoryBlock block (5000, true);
        processor->getStateInformation (block);
        return { block.begin(), block.end() };
    }
};
} // namespace

// The name has to agree with the choice in restore(), where true means the calling thread, which
// is the message thread.
INSTANTIATE_TEST_SUITE_P (, StateChunk, testing::Bool(),
                          [] (const auto& row) { return row.param ? "OnMessageThread" : "OnAnotherThread"; });

TEST_P (StateChunk, HasTheStoredByteFormInBothDirections)
{
    // Spelt out as a check on the helpers themselves. The id takes 7 bytes: its type, five letters
    // and a zero. The value takes 9, octal 11: its type and eight zero bytes. The last zero says
    // that there are no children.
    EXPECT_THAT (save(), testing::HasSubstr ("PARAM\0\1\2id\0\1\7\5knob1\0value\0\1\11\4\0\0\0\0\0\0\0\0\0"s));
    EXPECT_EQ (save(), chunk ("Default", false, defaults));

    // The name holds a two-byte UTF-8 character, which has to come back unchanged.
    const auto stored = chunk ("Gr\xc3\xbcn", true, others);
    restore (stored);

    for (size_t i = 0; i < others.size(); ++i)
        EXPECT_EQ (get (storedOrder[i]), others[i]) << storedOrder[i];

    // Compared before and after the timers run, because neither the restored name nor the mark may
    // change when delayed parameter updates arrive.
    EXPECT_EQ (save(), stored);
    letTimersRun();
    EXPECT_EQ (save(), stored);
}

TEST_P (StateChunk, HoldsAValueSetAMomentAgoEvenRightAfterARestore)
{
    // The chunk sets dryWet to 50. Nothing that the restore leaves pending may bring that back
    // over the 25 set afterwards, neither in the save at once nor after the messages.
    restore (chunk ("A", false, others));
    set ({ { dryWet, 25 } });
    EXPECT_THAT (save(), testing::HasSubstr (parameter (dryWet, 25)));

    deliverMessages();
    EXPECT_EQ (get (dryWet), 25);
}

TEST_P (StateChunk, MissingChildKeepsTheValueAndMissingValueGivesTheDefault)
{
    // Both values are away from their defaults of 0 and 100, so keeping a value can be told from
    // resetting it. The chunk has no child for crust, and one without a value for dryWet.
    set ({ { crust, -12 }, { dryWet, 50 } });
    restore (
        node ("MirewoldV2", {}, { parameter (outputGain, -41), node ("PARAM", { property ("id", "\5knob7\0"s) }) }));
    letTimersRun();

    const auto saved = chunkOf (*processor);
    // Parameters that the chunk lacked are added to the tree, behind the child that it did have.
    EXPECT_EQ (treeOf (saved).getNumChildren(), 16);
    EXPECT_EQ (treeOf (saved).getChild (0)["id"].toString(), outputGain);

    // A second processor starts from defaults, so it gets crust right only if the kept value was
    // really saved.
    GuipluginAudioProcessor reloaded;
    test::restore (reloaded, saved);

    for (auto* instance : { processor.get(), &reloaded })
    {
        EXPECT_EQ (valueOf (*instance, crust), -12);
        EXPECT_EQ (valueOf (*instance, dryWet), 100);
        EXPECT_EQ (valueOf (*instance, outputGain), -41);
    }
}

TEST_P (StateChunk, AcceptsAndKeepsWhatItDoesNotKnow)
{
    // The list reads as an array of one element, which is one byte long and is true. The void
    // property has no bytes at all, not even a type.
    const std::vector properties { property ("int", "\1abcd"), property ("long", "\6abcdefgh"), property ("void", ""),
                                   property ("blob", "\10\0\377"s), property ("list", "\7\1\1\1\1\2") };
    const auto stranger = node ("Extra", properties, { node ("Inner", {}) });

    restore (node ("Other", properties, { stranger, parameter (crust, -12) }) + "trailing");
    deliverMessages();

    EXPECT_EQ (get (crust), -12);
    // Still five properties: neither restoring nor saving has added any to a tree that came
    // without the preset's name and mark.
    EXPECT_THAT (save(), testing::StartsWith (text ("Other") + count (5) + properties.front()));

    manager().savePreset (presetFile ("Resaved.rcp"));
    EXPECT_THAT (save(), testing::HasSubstr (stranger));
    // The letters abcd are 0x61 to 0x64, lowest byte first.
    EXPECT_EQ (static_cast<int> (treeOf (chunkOf (*processor))["int"]), 0x64636261);
}

TEST_P (StateChunk, IgnoresWhatIsNotOneWholeTree)
{
    // The largest count that fits an int, far beyond the bytes that follow it wherever it is used.
    const auto huge = count (0x7fffffff);
    auto nestedArrays = "\2"s;

    // Each pass wraps the array so far in another of one element, to test how deep nesting is
    // handled.
    for (int depth = 0; depth < 5000; ++depth)
        nestedArrays = "\7" + count (1) + count (nestedArrays.size()) + nestedArrays;

    // Among these are missing terminators, counts larger than the data, a negative count (0x81 has
    // the sign bit set), empty names, malformed UTF-8 and 15000 nested nodes.
    std::vector<std::string> damaged {
        "Dear diary,\n",
        "\0\0\0"s,
        text ("T") + huge,
        text ("T") + count (0) + huge,
        text ("T") + "\x81\1" + count (0),
        text ("T") + count (1) + text ("blob") + huge + "\10",
        node ("T", { property ("list", "\7" + huge) }),
        node ("T", { property ("list", nestedArrays) }),
        node ("T", { property ("", "\2") }),
        node ("T", { property ("short", "\4abc") }),
        node ("T", { property ("text", "\5\377\0"s) }),
        node ("\xc0\x80", {}),
        node ("T", {}, std::vector (19'990, node ("T", {}))), // no room left for the parameters
        repeated (text ("T") + count (0) + count (1), 15000) + node ("T", {}),
    };

    const auto whole = chunk ("Other", true, others);

    // Each proper prefix, from no bytes at all to one byte short of the whole.
    for (size_t length = 0; length < whole.size(); ++length)
        damaged.push_back (whole.substr (0, length));

    for (const auto& bytes : damaged)
    {
        restore (bytes);
        // Stops at the first failure, since the later cases rely on the state still being the
        // default one.
        ASSERT_EQ (save(), chunk ("Default", false, defaults)) << testing::PrintToString (bytes.substr (0, 40));
    }

    // The bytes are good here, and only the negative size must make the processor ignore them.
    processor->setStateInformation (whole.data(), -1);
    EXPECT_EQ (storedName(), "Default");
}

TEST_P (StateChunk, WildValuesAreClampedAndThoseNotFiniteIgnored)
{
    // Values other than the defaults show that NaN and infinity leave a parameter as it was,
    // rather than resetting it. The finite extremes end at the limits of their ranges, 3 and -81.
    set ({ { crust, -12 }, { dryWet, 50 } });
    restore (node ("MirewoldV2", {},
                   { parameter (crust, std::nan ("")), parameter (dryWet, HUGE_VAL), parameter (oversampling, 1e300),
                     parameter (outputGain, -1e9) }));

    EXPECT_EQ (get (crust), -12);
    EXPECT_EQ (get (dryWet), 50);
    EXPECT_EQ (get (oversampling), 3);
    EXPECT_EQ (get (outputGain), -81);
}

// For a longer hunt, run this with --gtest_repeat and --gtest_shuffle, which give each round a seed of its own.
TEST_P (StateChunk, SurvivesMutatedChunks)
{
    // Without shuffling the seed is fixed, so a failure can be repeated.
    juce::Random random (GTEST_FLAG_GET (shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1);
    const auto below = [&] (size_t limit) { return static_cast<size_t> (random.nextInt (static_cast<int> (limit))); };

    // The same processor serves all rounds, so each mutated chunk meets whatever state the last
    // one left.
    for (int round = 0; round < 5000; ++round)
    {
        auto bytes = chunk ("Other", true, others);

        for (auto edits = 1 + below (3); edits > 0; --edits)
        {
            // Half of the time the byte is below 10, where the type bytes and small counts lie, so
            // that edits often change the structure and not just a value.
            const auto byte = static_cast<char> (below (random.nextBool() ? 10 : 256));
            const auto inPlace = below (4) > 0;
            // Three edits in four overwrite one byte and keep the length. The others replace up to
            // 8 bytes with up to 8 copies of the new one, which shifts what follows.
            bytes.replace (below (bytes.size()), inPlace ? 1 : below (9), inPlace ? 1 : below (9), byte);
        }

        restore (bytes);

        for (const auto* id : storedOrder)
            ASSERT_TRUE (std::isfinite (processor->getValueTreeState()->getRawParameterValue (id)->load()));

        // Whatever was accepted, the processor's own output must be well formed, and restoring it
        // must change nothing.
        const auto saved = save();
        ASSERT_TRUE (startsWithWellFormedTree (saved.data(), saved.size()));
        restore (saved);
        ASSERT_EQ (save(), saved);
    }
}
} // namespace mirewold::test
