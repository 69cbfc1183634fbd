/*
 * Builds each latching key as a cap and a legend in panel coordinates, then paints it in two
 * parts. paintKeyWell puts the surround on the shared background, while paintKeyStates draws the
 * off and on pictures on canvases of their own. Both take their outline from the same cap, so well
 * and picture stay matched. Distances to a shape are negative inside it, and the smoothStep ranges
 * below rely on that.
 */
#include "tools/artwork/Keys.h"

#include "tools/artwork/Lighting.h"
#include "tools/artwork/Text.h"

namespace mirewold::artwork
{
namespace
{
constexpr double cornerRadius = 4;

/** The four areas differ by a few units, so the row is laid out afresh, evenly, within them. */
Key typeKey (std::string_view file, layout::Area area, PixelSize frame, int index, std::string_view numeral)
{
    const Point centre { axisX + 77 * (index - 1.5), 326 };
    // Gives 0.01, 1.71, 3.81 and 6.31 for the four keys, from a nearly pure sine to a nearly
    // square wave. It must not be 0, because the level is divided by tanh (drive) to make all the
    // waves equally tall.
    const auto drive = 0.01 + 1.5 * index + 0.2 * index * index;
    const auto saturatedSine = [=] (double t)
    {
        const auto level = std::tanh (drive * std::sin (2 * pi * t)) / std::tanh (drive);
        return centre + Point { 28 * (t - 0.5), 9 - 4.2 * level };
    };
    const auto legend =
        text (numeral, centre - Point { 0, 7 }, { 19, 0.8 }).joined (stroke (trace (saturatedSine, 64), 1.6));

    return { file, area, frame, box (Bounds::around (centre, { 51, 40 }), cornerRadius), legend };
}

Key powerKey()
{
    const Point centre { axisX, centreOf (layout::power).y + 1.5 };
    // The ring leaves a gap of 0.44 pi, about 79 degrees, around twelve o'clock for the bar to
    // stand in.
    const auto ring = stroke (arc (centre + Point { 0, 0.5 }, 7, 0.22 * pi, 1.78 * pi), 2.2);
    const auto bar = stroke ({ centre - Point { 0, 8.5 }, centre - Point { 0, 0.5 } }, 2.2);

    return { "Power.png", layout::power, { 68, 38 }, disc (centre, 15), ring.joined (bar) };
}

Key phaseKey()
{
    const auto centre = centreOf (layout::phase);
    const auto slash = stroke ({ centre + Point { -5.2, 5.2 }, centre + Point { 5.2, -5.2 } }, 1.5);
    const auto legend = disc (centre, 4.4).outline (1.5).joined (slash);

    return { "Phase.png", layout::phase, { 30, 19 }, box (Bounds::around (centre, { 28, 17 }), 3), legend };
}

Key attackKey()
{
    const auto centre = centreOf (layout::attack);
    const auto cap = box (Bounds::around (centre, { 51, 24 }), cornerRadius);

    return { "ATK.png", layout::attack, { 50, 26 }, cap, text ("FAST", centre, { 15.5, 0.6 }) };
}

void paintUnlit (Canvas& canvas, const Key& key)
{
    const auto& bounds = key.cap.bounds;

    mould (canvas, key.cap, { material::smokedGlass, 4, 2, domeAround (bounds.centre(), bounds.size().x / 2, 0.2) });
    canvas.fill (key.legend, palette::ivory);
}

void paintLit (Canvas& canvas, const Key& key)
{
    const auto centre = key.cap.bounds.centre(), size = key.cap.bounds.size();
    // Because this copy is moved away from the lamp, the cap's edges nearest the lamp darken most,
    // as if they lay in the shadow of the surround.
    const auto clearOfRim = key.cap.moved (towardsLight * -0.9);
    const auto backlight = [&] (Point p)
    {
        const Point offset { (p.x - centre.x) / size.x, (p.y - centre.y) / size.y };
        return palette::filament (0.85 - 0.75 * offset.dot (offset)
                                  - 0.26 * smoothStep (-3.5, 1, clearOfRim.distance (p)));
    };

    // The glow has to die away inside the frame, or it would end in a straight edge.
    const auto frame = box (Bounds::of (key.area));
    // The glow is full from one unit inside the cap's edge and gone six units outside it. The cap
    // is filled afterwards and covers the inner part.
    const auto glow = [&] (Point p)
    {
        const auto room = smoothStep (0, -2.5, frame.distance (p));
        return palette::amber.faded (0.6 * room * smoothStep (6, -1, key.cap.distance (p)));
    };

    canvas.fill (frame, glow);
    canvas.fill (key.cap, backlight);
    canvas.fill (key.legend, palette::filament (0.03));
}
} // namespace

std::vector<Key> allKeys()
{
    return { powerKey(),
             phaseKey(),
             attackKey(),
             typeKey ("Type1.png", layout::typeA, { 60, 59 }, 0, "I"),
             typeKey ("Type2.png", layout::typeB, { 61, 61 }, 1, "II"),
             typeKey ("Type3.png", layout::typeC, { 62, 62 }, 2, "III"),
             typeKey ("Type4.png", layout::typeD, { 62, 61 }, 3, "IV") };
}

void paintKeyWell (Canvas& panel, const Key& key)
{
    // Each fill covers the middle of the one before: of the 3.5 units of brass, 2.1 stay in sight,
    // with a black gap of 1.4 around the cap.
    castShadow (panel, key.cap.grown (3.5), 2.5);
    mould (panel, key.cap.grown (3.5), { material::brass, 1.8, 1.4 });
    panel.fill (key.cap.grown (1.4), palette::black);
}

Picture paintKeyStates (const Key& key)
{
    return filmStrip (2,
                      [&] (int state)
                      {
                          Canvas canvas { key.area, key.frame };
                          (state == 0 ? paintUnlit : paintLit) (canvas, key);
                          return canvas.toPicture();
                      });
}
} // namespace mirewold::artwork
