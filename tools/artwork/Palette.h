#pragma once

#include "tools/artwork/Colour.h"

#include <algorithm>
#include <array>

/** The colours of a marsh at dusk: moss, peat and bog oak, with brass, ivory and one amber light. */
namespace mirewold::artwork::palette
{
inline constexpr auto black = Colour::fromHex (0x000000);
inline constexpr auto peat = Colour::fromHex (0x1a1a1a);
inline constexpr auto slate = Colour::fromHex (0x232826);
inline constexpr auto moss = Colour::fromHex (0x24483b);
inline constexpr auto oak = Colour::fromHex (0x52331f);
inline constexpr auto rust = Colour::fromHex (0xb03e1e);
inline constexpr auto brass = Colour::fromHex (0xd2ac66);
inline constexpr auto paleBrass = Colour::fromHex (0xe0c184);
inline constexpr auto ivory = Colour::fromHex (0xe9dfc4);
inline constexpr auto chalk = Colour::fromHex (0xf6efdc);
inline constexpr auto amber = Colour::fromHex (0xffa830);

/** A bulb behind amber glass, from cold at 0 to white heat at 1. */
inline Colour filament (double heat)
{
    constexpr std::array ramp { Colour::fromHex (0x1c0904), Colour::fromHex (0x7d1c06),
                                Colour::fromHex (0xdb5a0c), amber,
                                Colour::fromHex (0xffd775), Colour::fromHex (0xfffbe6) };

    const auto position = std::clamp (heat, 0.0, 1.0) * (ramp.size() - 1);
    const auto stop = std::min (static_cast<std::size_t> (position), ramp.size() - 2);
    return ramp[stop].towards (ramp[stop + 1], position - static_cast<double> (stop));
}
} // namespace mirewold::artwork::palette
