/*
 * Draws the four preset buttons in two parts that have to line up. The cap goes onto the shared
 * panel at the button's place, while the icon is painted on small canvases of its own, one for
 * each state, and stacked into a strip. Both start from the same PresetButton record, whose icon
 * is measured from the area's corner.
 */
#include "tools/artwork/PresetButtons.h"

#include "tools/artwork/Lighting.h"

namespace mirewold::artwork
{
namespace
{
constexpr int iconSize = 16;

Shape floppyDisk()
{
    // The first cutter has a piece taken out of itself, so the body stays solid there, from x 8 to
    // 10 and y 3 to 5.
    return polygon ({ { { 2, 2 }, { 11.5, 2 }, { 14, 4.5 }, { 14, 14 }, { 2, 14 } } })
        .grown (0.6)
        .without (box ({ { 4, 3 }, { 11, 6 } }).without (box ({ { 8, 2 }, { 10, 5 } })))
        .without (box ({ { 4, 8 }, { 12, 13 } }));
}

Shape wasteBin()
{
    // The lid ends at y 5 and the body begins at y 6. The fillet of 0.6 doesn't bridge that gap:
    // midway both distances are 0.5, which gives 0.6 - 0.14 = 0.46, still outside.
    return polygon ({ { { 3, 6 }, { 13, 6 }, { 12, 15 }, { 4, 15 } } })
        .without (box ({ { 5.8, 7.5 }, { 7.2, 13 } }))
        .without (box ({ { 8.8, 7.5 }, { 10.2, 13 } }))
        .joined (box ({ { 2, 3 }, { 14, 5 } }, 0.6))
        .joined (box ({ { 6, 1 }, { 10, 4 } }, 0.8));
}
} // namespace

std::vector<PresetButton> allPresetButtons()
{
    return { { "P_Up.png", layout::previousPreset, polygon ({ { { 12, 2 }, { 12, 14 }, { 3, 8 } } }) },
             { "P_Down.png", layout::nextPreset, polygon ({ { { 4, 2 }, { 4, 14 }, { 13, 8 } } }) },
             { "P_Save.png", layout::savePreset, floppyDisk() },
             { "P_Reset.png", layout::deletePreset, wasteBin() } };
}

void paintPresetButtonCap (Canvas& panel, const PresetButton& button)
{
    const auto area = Bounds::of (button.area);
    const auto cap = box (area, 2);

    carve (panel, cap.grown (1), palette::black, 1);
    mould (panel, cap, { material::smokedGlass, 1.6, 2, domeAround (area.centre(), 16, 0.14) });

    // The icon can only be in the upper half, so the lower one gets a grip.
    for (const auto y : { 21.5, 24.5, 27.5 })
        panel.fill (stroke ({ area.from + Point { 4, y }, area.from + Point { 12, y } }, 1),
                    palette::brass.dimmed (0.62));
}

Picture paintPresetButtonStates (const PresetButton& button)
{
    return filmStrip (
        2,
        [&] (int state)
        {
            Canvas canvas { { 0, 0, iconSize, iconSize } };
            // Pressed moves the icon down by one pixel. The bin reaches y 15, so it still fits
            // into the 16 rows.
            canvas.fill (button.icon.moved ({ 0, double (state) }), state == 0 ? palette::ivory : palette::amber);
            return canvas.toPicture();
        });
}
} // namespace mirewold::artwork
