/*
 * Checks the embedded resources through their lookup functions: the pictures by reading their PNG
 * headers directly, then the whole directory for sizes, padding and file names, and last the
 * answer to unknown names.
 */
#include "resources/BinaryData.h"

#include "tests/support/PluginTest.h"

namespace mirewold::test
{
using namespace BinaryData;

TEST (Resources, PicturesAreRgbaInTheGeometryThatTheControlsAssume)
{
    const struct
    {
        const char* name;
        juce::uint32 width, height;
    } pictures[] {
        { "KnobL1_png", 182, 22575 }, { "KnobL2_png", 180, 23091 },     { "KnobM1_png", 79, 9933 },
        { "KnobM2_png", 80, 10449 },  { "KnobM3_png", 80, 10191 },      { "KnobM4_png", 80, 10062 },
        { "KnobS1_png", 53, 6966 },   { "P_Down_png", 16, 32 },         { "P_Reset_png", 16, 32 },
        { "P_Save_png", 16, 32 },     { "P_Up_png", 16, 32 },           { "ATK_png", 50, 52 },
        { "LEDBig_png", 56, 7224 },   { "Mirewold_BG_png", 1100, 444 }, { "Phase_png", 30, 38 },
        { "Power_png", 68, 76 },      { "Type1_png", 60, 118 },         { "Type2_png", 61, 122 },
        { "Type3_png", 62, 124 },     { "Type4_png", 62, 122 },
    };

    // The trace names the picture in each failure, and a missing one ends the test before its
    // bytes are read.
    for (const auto& [name, width, height] : pictures)
    {
        SCOPED_TRACE (name);
        int size = 0;
        const auto* png = getNamedResource (name, size);
        ASSERT_NE (png, nullptr);

        // A PNG starts with an 8-byte signature, then the header chunk's 4-byte length and 4-byte
        // type, so the width is at 16 and the height at 20, both big-endian.
        EXPECT_EQ (juce::ByteOrder::bigEndianInt (png + 16), width);
        EXPECT_EQ (juce::ByteOrder::bigEndianInt (png + 20), height);
        EXPECT_THAT (std::vector (png + 24, png + 29), testing::ElementsAre (8, 6, 0, 0, 0)); // 8-bit, not interlaced
        // The closing chunk is 12 bytes: length, type and checksum. Its type therefore starts 8
        // bytes before the end, which shows that the picture is not cut short.
        EXPECT_EQ (std::string (png + size - 8, 4), "IEND");
    }
}

TEST (Resources, DirectoryFindsEveryResourceFollowedByTwoZeros)
{
    ASSERT_EQ (namedResourceListSize, 42);

    for (const auto* name : namedResourceList)
    {
        int size = 0;
        const auto* bytes = getNamedResource (name, size);

        ASSERT_GT (size, 0) << name;
        // The zeros lie beyond the reported size, which does not count them.
        EXPECT_EQ (bytes[size] | bytes[size + 1], 0) << name;
        EXPECT_EQ (juce::String (getNamedResourceOriginalFilename (name)).replaceCharacter ('.', '_'), name);
    }

    EXPECT_STREQ (getNamedResourceOriginalFilename ("LEDBig_png"), "LEDBig.png");
    EXPECT_STREQ (getNamedResourceOriginalFilename ("BACK_21x21png"), "BACK_21x21png");
}

TEST (Resources, UnknownNamesFindNothing)
{
    for (const auto* name : std::initializer_list<const char*> { "ledbig_png", "", nullptr })
    {
        // Starts at -1 to show that a failed lookup sets the size to zero itself.
        int size = -1;
        EXPECT_EQ (getNamedResource (name, size), nullptr);
        EXPECT_EQ (size, 0);
        EXPECT_EQ (getNamedResourceOriginalFilename (name), nullptr);
    }
}
} // namespace mirewold::test
