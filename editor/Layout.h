/*
 * Fixes the panel's geometry in a space of 1100 by 444 units. The editor uses these rectangles as
 * unscaled bounds and then applies one scale to them, so they never depend on the window's size.
 */
#pragma once

/** Where everything sits on the panel, in design units. Free of JUCE, because the artwork painter draws the
    background around these same rectangles.
*/
namespace mirewold::layout
{
struct Area
{
    int x, y, width, height;
};

inline constexpr int designWidth = 1100;
inline constexpr int designHeight = 444;

// The knob areas equal the frame sizes in the knob looks, so at scale 1 frames are not stretched.
// Only dryWet differs, by one unit each way.
inline constexpr Area crust { 260, 97, 182, 175 };
inline constexpr Area smash { 657, 94, 180, 179 };
inline constexpr Area preLoCut { 139, 116, 79, 77 };
inline constexpr Area preHiCut { 163, 253, 80, 81 };
inline constexpr Area postHighCut { 855, 255, 80, 79 };
inline constexpr Area postLoCut { 881, 114, 80, 78 };
inline constexpr Area dryWet { 463, 231, 54, 55 };
inline constexpr Area outputGain { 580, 231, 53, 54 };

inline constexpr Area presetBox { 280, 390, 215, 45 };
// The button paints just the upper 16 by 16; the lower half only takes clicks.
inline constexpr Area savePreset { 548, 405, 16, 32 };
inline constexpr Area deletePreset { 570, 405, 16, 32 };
inline constexpr Area previousPreset { 500, 405, 16, 32 };
inline constexpr Area nextPreset { 521, 405, 16, 32 };

inline constexpr Area attack { 739, 334, 57, 32 };
inline constexpr Area power { 518, 195, 65, 41 };
inline constexpr Area phase { 534, 243, 30, 19 };
inline constexpr Area typeA { 404, 300, 60, 59 };
inline constexpr Area typeB { 480, 297, 61, 61 };
inline constexpr Area typeC { 557, 297, 62, 62 };
inline constexpr Area typeD { 636, 298, 62, 62 };

inline constexpr Area gainReductionLed { 521, 22, 56, 56 };
inline constexpr Area oversamplingBox { 740, 397, 90, 33 };
} // namespace mirewold::layout
