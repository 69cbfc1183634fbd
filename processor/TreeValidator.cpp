#include "processor/TreeValidator.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <span>

namespace mirewold
{
namespace
{
using Bytes = std::span<const char>;

// Our own tree is 2 deep and has 50 entries. These leave ample room for a stranger's, and keep JUCE's reader, whose
// time grows with the square of the number of names, quick.
constexpr int maximumDepth = 128;
constexpr size_t maximumEntries = 20'000;

enum class Marker : char
{
    int32 = 1,
    boolTrue,
    boolFalse,
    float64,
    string,
    int64,
    array,
    binary,
    undefined
};

std::optional<Bytes> take (Bytes& bytes, size_t count)
{
    if (count > bytes.size())
        return {};

    return std::exchange (bytes, bytes.subspan (count)).first (count);
}

/** A compressed integer: the number of bytes, then those bytes. One with the sign bit set is refused as too long. */
std::optional<size_t> takeCount (Bytes& bytes)
{
    const auto header = take (bytes, 1);
    const auto digits = header ? take (bytes, static_cast<juce::uint8> (header->front())) : std::nullopt;

    if (! digits || digits->size() > sizeof (juce::uint32))
        return {};

    char padded[sizeof (juce::uint32)] {};
    std::copy (digits->begin(), digits->end(), padded);
    return juce::ByteOrder::littleEndianInt (padded);
}

/** Zero-terminated UTF-8. The result leaves out the terminator. */
std::optional<Bytes> takeText (Bytes& bytes)
{
    const auto length = static_cast<size_t> (std::find (bytes.begin(), bytes.end(), '\0') - bytes.begin());
    const auto text = take (bytes, length + 1);

    if (! text || ! juce::CharPointer_UTF8::isValidString (text->data(), static_cast<int> (length)))
        return {};

    // An overlong encoding, of a zero above all, would not be written back as it was read.
    if (juce::CharPointer_UTF8::getBytesRequiredFor (juce::CharPointer_UTF8 (text->data())) != length)
        return {};

    return text->first (length);
}

bool skipName (Bytes& bytes)
{
    const auto name = takeText (bytes);
    return name && ! name->empty();
}

class Walker
{
public:
    bool skipNode (Bytes& bytes, int depth)
    {
        return depth < maximumDepth && skipName (bytes)
               && skipList (bytes, [&] { return skipName (bytes) && skipValue (bytes, depth); })
               && skipList (bytes, [&] { return skipNode (bytes, depth + 1); });
    }

private:
    template <typename SkipEntry>
    bool skipList (Bytes& bytes, SkipEntry skipEntry)
    {
        const auto count = takeCount (bytes);

        if (! count || *count > entriesLeft)
            return false;

        entriesLeft -= *count;

        for (size_t i = 0; i < *count; ++i)
            if (! skipEntry())
                return false;

        return true;
    }

    bool skipValue (Bytes& bytes, int depth)
    {
        const auto size = takeCount (bytes);
        const auto value = size ? take (bytes, *size) : std::nullopt;

        return value && (value->empty() || isPayloadOf (Marker { value->front() }, value->subspan (1), depth));
    }

    bool isPayloadOf (Marker marker, Bytes payload, int depth)
    {
        switch (marker)
        {
            case Marker::boolTrue:
            case Marker::boolFalse:
            case Marker::undefined:
                return payload.empty();
            case Marker::int32:
                return payload.size() == 4;
            case Marker::int64:
            case Marker::float64:
                return payload.size() == 8;
            case Marker::string:
                return takeText (payload) && payload.empty();
            case Marker::array:
                return depth < maximumDepth && skipList (payload, [&] { return skipValue (payload, depth + 1); })
                       && payload.empty();
            case Marker::binary:
                return true;
        }

        return false;
    }

    size_t entriesLeft = maximumEntries;
};
} // namespace

bool startsWithWellFormedTree (const void* data, std::size_t size)
{
    Bytes bytes (static_cast<const char*> (data), size);
    return Walker().skipNode (bytes, 0);
}
} // namespace mirewold
