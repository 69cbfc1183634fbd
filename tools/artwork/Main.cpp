/*
 * Paints the whole set of pictures into one folder. paintAll starts an asynchronous job for each
 * file, so the painters run side by side and must not share anything they change. The background
 * is built up in layers on a single canvas, while the other files hold strips of frames or states.
 */
#include "tools/artwork/Chassis.h"
#include "tools/artwork/Keys.h"
#include "tools/artwork/Knobs.h"
#include "tools/artwork/Lamp.h"
#include "tools/artwork/Legends.h"
#include "tools/artwork/PresetButtons.h"
#include "tools/artwork/Scales.h"

#include <future>
#include <iostream>

namespace mirewold::artwork
{
namespace
{
// Dry/Wet shares the last strip. Its area is one unit larger each way, so the knob stays round there too.
constexpr struct
{
    std::string_view file;
    layout::Area area;
    KnobStyle style;
} knobStrips[] { { "KnobL1.png", layout::crust, largeKnob },        { "KnobL2.png", layout::smash, largeKnob },
                 { "KnobM1.png", layout::preLoCut, mediumKnob },    { "KnobM2.png", layout::preHiCut, mediumKnob },
                 { "KnobM3.png", layout::postHighCut, mediumKnob }, { "KnobM4.png", layout::postLoCut, mediumKnob },
                 { "KnobS1.png", layout::outputGain, smallKnob } };

Picture paintBackground()
{
    Canvas panel { { 0, 0, layout::designWidth, layout::designHeight } };

    paintChassis (panel);
    paintScales (panel);
    paintLampSetting (panel);

    for (const auto& key : allKeys())
        paintKeyWell (panel, key);

    for (const auto& button : allPresetButtons())
        paintPresetButtonCap (panel, button);

    paintLegends (panel);
    return panel.toPicture();
}

void paintAll (const std::filesystem::path& folder)
{
    std::filesystem::create_directories (folder);

    std::vector<std::future<void>> jobs;
    // The path is built here and the painter copied, so a job refers to nothing that ends with the
    // loop that started it. The loops below capture knob, key and button by value for the same
    // reason.
    const auto start = [&] (std::string_view file, auto paint)
    { jobs.push_back (std::async (std::launch::async, [paint, path = folder / file] { paint().savePng (path); })); };

    start ("Mirewold_BG.png", paintBackground);
    start ("LEDBig.png", paintLampStrip);

    for (const auto& knob : knobStrips)
        start (knob.file, [knob] { return paintKnobStrip (knob.area, knob.style); });

    for (const auto& key : allKeys())
        start (key.file, [key] { return paintKeyStates (key); });

    for (const auto& button : allPresetButtons())
        start (button.file, [button] { return paintPresetButtonStates (button); });

    // Here get rethrows what a job threw, and the first failure in this order wins. The remaining
    // futures wait for their jobs as they are destroyed, so main reports the error only after all
    // of them have ended.
    for (auto& job : jobs)
        job.get();
}
} // namespace
} // namespace mirewold::artwork

int main (int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "Usage: PaintArtwork OUTPUT_FOLDER\n";
        return 2;
    }

    try
    {
        mirewold::artwork::paintAll (argv[1]);
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
