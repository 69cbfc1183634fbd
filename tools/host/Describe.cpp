/*
 * Prints what a plug-in registered about itself, as plain text on standard output. The identity
 * and the components come straight from the registry, while the parameters need an insert, which
 * is created for the listing and never prepared for audio.
 */
#include "tools/host/Describe.h"

#include "tools/host/Settings.h"

#include <cstdio>

namespace mirewold
{
namespace
{
std::string fourCharacters (std::uint32_t code)
{
    // The first character is in the highest byte: 0x61626364 gives "abcd".
    return { static_cast<char> (code >> 24), static_cast<char> (code >> 16), static_cast<char> (code >> 8),
             static_cast<char> (code) };
}

void printIdentity (const Registry& registry)
{
    const auto version = registry.packageVersion;

    // The version is packed with 8 bits each for the last two numbers, so 0x010203 prints as
    // 1.2.3. At least one name must be registered, or at() throws.
    std::printf ("%s %u.%u.%u by %s\n", registry.effect.names.at (0).c_str(), version >> 16, (version >> 8) & 0xff,
                 version & 0xff, registry.manufacturer.c_str());
    std::printf ("Effect %s, category %u\n", registry.effectId.c_str(), registry.effect.category);
}

void printComponent (const ComponentRecord& component)
{
    const auto code = [&] (AAX_EProperty property) { return fourCharacters (component.properties[property]); };

    // The strings made by code live until the whole call is over, so their c_str() pointers hold
    // while printf reads them.
    std::printf ("  %s to %s: manufacturer '%s', product '%s', native '%s', AudioSuite '%s'\n",
                 nameOf (component.getInput()), nameOf (component.getOutput()),
                 code (AAX_eProperty_ManufacturerID).c_str(), code (AAX_eProperty_ProductID).c_str(),
                 code (AAX_eProperty_PlugInID_Native).c_str(), code (AAX_eProperty_PlugInID_AudioSuite).c_str());
}

void printRow (const std::string& id, const std::string& name, const std::string& values, const std::string& initial)
{
    // The widths are minimums: a longer text isn't cut, but pushes the rest of its row to the
    // right.
    std::printf ("  %-14s %-14s %-19s %s\n", id.c_str(), name.c_str(), values.c_str(), initial.c_str());
}
} // namespace

void describe (const Plugin& plugin)
{
    const auto insert = plugin.createParameters();

    printIdentity (plugin.getRegistry());
    std::puts ("\nComponents");

    for (const auto& component : plugin.getRegistry().effect.components)
        printComponent (component);

    std::puts ("\nParameters");
    // The headings go through the same function as the rows, which keeps the columns aligned.
    printRow ("ID", "Name", "Values", "Default");

    for (const auto& parameter : insert->listParameters())
        printRow (parameter.id, parameter.name, describeValues (parameter), toLowerCase (parameter.defaultText));
}

const char* nameOf (AAX_EStemFormat format)
{
    // Any format besides these two reads as "none", including wider ones.
    return format == AAX_eStemFormat_Mono ? "mono" : format == AAX_eStemFormat_Stereo ? "stereo" : "none";
}
} // namespace mirewold
