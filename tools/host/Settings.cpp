/*
 * Applies a preset file or a single ID=VALUE to an insert, and puts the accepted values into
 * words. A preset is handed over as one chunk, while an assignment is matched to a parameter,
 * parsed as a choice or a number, and converted to a position. Choices are both compared and
 * listed in lower case, so the names in an error message can be typed as they appear.
 */
#include "tools/host/Settings.h"

#include "tools/host/FileError.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

namespace mirewold
{
namespace
{
/** A preset is under a kilobyte, but any file can be named as one. */
constexpr std::uintmax_t mostBytesToRead = 64 << 20;

std::optional<float> parseChoice (const ParameterInfo& parameter, const std::string& text)
{
    const auto found = std::ranges::find (parameter.choices, toLowerCase (text), toLowerCase);

    if (found == parameter.choices.end())
        return {};

    // A choice's value is its place in the list, so the third one gives 2.
    return static_cast<float> (found - parameter.choices.begin());
}

std::optional<float> parseNumber (const ParameterInfo& parameter, const std::string& text)
{
    std::istringstream stream (text);
    float value = 0.0f;

    // Requiring the end of the text rejects "3 dB", where reading stops at the space. Both limits
    // are themselves accepted.
    if (stream >> value && stream.eof() && value >= parameter.minimum && value <= parameter.maximum)
        return value;

    return {};
}
} // namespace

void applyPreset (EffectParameters& insert, const std::filesystem::path& file)
{
    const auto failure = [&] (const std::string& reason) { return FileError ("load the preset", file, reason); };

    // The overload with an error code does not throw, so a missing file is reported in the same
    // form as the other failures.
    if (std::error_code error; ! is_regular_file (file, error))
        throw failure (whyMissing (error));

    // A file above the limit is cut there, and the part that was read goes on to the checks below.
    Chunk chunk (std::min (file_size (file), mostBytesToRead));

    if (! std::ifstream (file, std::ios::binary).read (chunk.data(), std::ssize (chunk)))
        throw failure (std::strerror (errno));

    // Restoring is tried only on a chunk that was recognised as a preset.
    if (! insert.isPreset (chunk) || ! insert.restoreChunk (chunk))
        throw failure ("it is damaged, or not a preset");
}

void applyAssignment (EffectParameters& insert, const std::string& assignment)
{
    // The first equals sign divides the two, so "a=b=c" gives the id "a" and the text "b=c".
    const auto equals = assignment.find ('=');

    if (equals == std::string::npos)
        throw std::runtime_error ("--set takes ID=VALUE, not '" + assignment + "'");

    const auto id = assignment.substr (0, equals), text = assignment.substr (equals + 1);
    const auto parameters = insert.listParameters();
    const auto parameter = std::ranges::find (parameters, id, &ParameterInfo::id);

    if (parameter == parameters.end())
        throw std::runtime_error ("there is no parameter '" + id + "'; --describe lists them");

    // The insert addresses a parameter by its place in the list it returned.
    const auto index = static_cast<int> (parameter - parameters.begin());
    const auto value = parameter->choices.empty() ? parseNumber (*parameter, text) : parseChoice (*parameter, text);

    // The test for a value comes first, because an empty optional must not be dereferenced.
    if (! value || ! insert.setPosition (index, insert.positionOf (index, *value)))
        throw std::runtime_error ("'" + id + "' takes " + describeValues (*parameter) + ", not '" + text + "'");
}

std::string describeValues (const ParameterInfo& parameter)
{
    const auto& choices = parameter.choices;
    std::ostringstream text;

    if (choices.empty())
        text << parameter.minimum << " to " << parameter.maximum;

    // Two choices read "a or b", and three read "a, b or c".
    for (size_t i = 0; i < choices.size(); ++i)
        text << (i == 0 ? "" : i + 1 < choices.size() ? ", " : " or ") << toLowerCase (choices[i]);

    return text.str();
}

std::string toLowerCase (std::string text)
{
    // tolower is undefined for negative values other than EOF, which a plain char can hold, hence
    // the cast to unsigned char.
    for (auto& character : text)
        character = static_cast<char> (std::tolower (static_cast<unsigned char> (character)));

    return text;
}
} // namespace mirewold
