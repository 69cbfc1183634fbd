/*
 * Paints two dials and six plain scales from tables of marks. A dial gets its face, bezel and
 * wedge first and then goes through paintScale like the others, which adds the skirt, the marks,
 * the numbers and the unit. Marks, numbers and the wedge all take their angles from
 * Scale::angleOf, so they stay in line with each other. The order of the calls is the order of the
 * layers, later ones on top.
 */
#include "tools/artwork/Scales.h"

#include "editor/KnobTaper.h"
#include "tools/artwork/Chassis.h"
#include "tools/artwork/Knobs.h"
#include "tools/artwork/Noise.h"
#include "tools/artwork/Text.h"

namespace mirewold::artwork
{
namespace
{
// Lengths are in the panel's pixels, and radii are measured from the knob's centre.
struct ScaleStyle
{
    KnobStyle knob;
    Colour ink;
    double markLength, markWidth;
    double numberGap; ///< From a mark's end to the nearest ink of its number.
    TextStyle numbers;
    Point endNumbers; ///< From the knob's centre to the last number; the first mirrors it.
    double unitDrop;  ///< From the knob's centre down to the unit.

    // Marks start 4 outside the skirt, so a larger knob pushes its marks and numbers outwards with
    // it.
    double markRadius() const { return knob.skirtRadius + 4; }
};

constexpr ScaleStyle largeScale { largeKnob, palette::peat, 6.5, 2, 4, { 14.5 }, { 57, 61 }, 81 };
constexpr ScaleStyle mediumScale { mediumKnob, palette::ivory, 4.5, 1.8, 4, { 13.5, 0.2 }, { 34, 39 }, 39 };
// The unit drop of 0 has no effect, because both scales in this style have an empty unit and
// paintScale skips it.
constexpr ScaleStyle smallScale { smallKnob, palette::ivory, 3, 1.7, 5, { 12.5 }, { 16, 30.2 }, 0 };

struct Mark
{
    double value;
    std::string_view number {}; ///< A mark without one is drawn smaller.
};

// One knob's printed surroundings. There must be at least one mark, since the first and the last
// are read without a check.
struct Scale
{
    layout::Area area;
    ScaleStyle style;
    KnobTaper taper;
    std::string_view unit;
    std::vector<Mark> marks; ///< From the parameter's minimum to its maximum.

    double angleOf (double value) const
    {
        // The range is taken from the outer marks, not from the parameter. Adding or removing a
        // mark at either end therefore shifts the angles of all the others.
        return pointerAngle (knobFrameFor (taper, value, marks.front().value, marks.back().value));
    }
};

// clang-format off
const Scale crust { layout::crust, largeScale, KnobTaper::linear, "dB",
    { { -24, "-24" }, { -22 }, { -20 }, { -18, "-18" }, { -16 }, { -14 }, { -12, "-12" }, { -10 }, { -8 },
      { -6, "-6" }, { -4 }, { -2 }, { 0, "0" }, { 2 }, { 4 }, { 6, "+6" }, { 8 }, { 10, "+10" } } };

const Scale smash { layout::smash, largeScale, KnobTaper::linear, "AMOUNT",
    { { 0, "0" }, { 1 }, { 2 }, { 3 }, { 4 }, { 5, "5" }, { 6 }, { 7 }, { 8 }, { 9 },
      { 10, "10" }, { 11 }, { 12 }, { 13 }, { 14 }, { 15, "15" }, { 16 }, { 17 }, { 18 }, { 19 },
      { 20, "20" }, { 21 }, { 22 }, { 23 }, { 24 }, { 25, "25" } } };

// Must stay above printedScales, which copies it twice while it is being initialised; objects in
// one source file are initialised from top to bottom.
const std::vector<Mark> audioBand
    { { 20, "20" }, { 21 }, { 30 }, { 50 }, { 100, "100" }, { 200 }, { 500 }, { 1000, "1k" }, { 2000 }, { 3000 },
      { 5000, "5k" }, { 7000 }, { 10000 }, { 15000 }, { 20000, "20k" } };

const Scale printedScales[] {
    { layout::preLoCut, mediumScale, KnobTaper::linear, "Hz",
      { { 20, "20" }, { 35 }, { 50 }, { 65, "65" }, { 80 }, { 95 }, { 110, "110" }, { 125 }, { 140 },
        { 155, "155" }, { 170 }, { 185 }, { 200, "200" } } },
    { layout::preHiCut, mediumScale, KnobTaper::linear, "Hz",
      { { 10000, "10k" }, { 11000 }, { 12000 }, { 13000, "13k" }, { 14000 }, { 15000, "15k" }, { 16000 },
        { 17000, "17k" }, { 18000 }, { 19000 }, { 20000, "20k" } } },
    { layout::postLoCut, mediumScale, KnobTaper::skewed, "Hz", audioBand },
    { layout::postHighCut, mediumScale, KnobTaper::skewed, "Hz", audioBand },
    { layout::dryWet, smallScale, KnobTaper::linear, {},
      { { 0, "0" }, { 12.5 }, { 25 }, { 37.5 }, { 50 }, { 62.5 }, { 75 }, { 87.5 }, { 100, "100" } } },
    { layout::outputGain, smallScale, KnobTaper::linear, {},
      { { -81, "-81" }, { -70 }, { -60 }, { -50 }, { -40 }, { -30 }, { -20 }, { -10, "-10" }, { 0, "0" } } } };
// clang-format on

void paintMark (Canvas& panel, const Scale& scale, const Mark& mark)
{
    const auto& style = scale.style;
    // Shrinks both length and width. On a large scale, an unnumbered mark is 4.225 long and 1.3
    // wide instead of 6.5 and 2.
    const auto weight = mark.number.empty() ? 0.65 : 1.0;
    const auto at = [&] (double radius) { return centreOf (scale.area) + polar (radius, scale.angleOf (mark.value)); };
    const Path line { at (style.markRadius()), at (style.markRadius() + style.markLength * weight) };

    panel.fill (stroke (line, style.markWidth * weight), style.ink);
}

// Needs a mark that is an element of scale.marks itself, because the two end marks are recognised
// by their address.
void paintNumber (Canvas& panel, const Scale& scale, const Mark& mark)
{
    const auto& style = scale.style;
    // The full length is right here, as paintScale calls this for numbered marks alone, and those
    // aren't shortened.
    const auto markEnd = style.markRadius() + style.markLength;
    const auto outwards = polar (1, scale.angleOf (mark.value));
    // A first layout at the origin, made just to measure the ink.
    const auto half = text (mark.number, {}, style.numbers).bounds.size() * 0.5;
    // Treats the number as an ellipse as wide and high as its ink and finds how far that extends
    // along the direction. With half sizes 10 and 5 and the direction (0.6, 0.8), it is the length
    // of (6, 4), about 7.2. Wide numbers at the side thus move out further than those at the top,
    // and the gap looks even.
    const auto reach = Point { half.x * outwards.x, half.y * outwards.y }.length();
    auto offset = outwards * (markEnd + style.numberGap + reach);

    // The two ends of a scale share a baseline, whatever the widths of their numbers.
    if (&mark == &scale.marks.front() || &mark == &scale.marks.back())
        offset = { std::copysign (style.endNumbers.x, outwards.x), style.endNumbers.y };

    panel.fill (text (mark.number, centreOf (scale.area) + offset, style.numbers), style.ink);
}

void paintScale (Canvas& panel, const Scale& scale)
{
    const auto& style = scale.style;
    const auto centre = centreOf (scale.area);

    paintKnobSkirt (panel, centre, style.knob);

    // Iterates by reference on purpose: a copied mark would have another address, and paintNumber
    // would no longer find the ends of the scale.
    for (const auto& mark : scale.marks)
    {
        paintMark (panel, scale, mark);

        if (! mark.number.empty())
            paintNumber (panel, scale, mark);
    }

    if (! scale.unit.empty())
        panel.fill (text (scale.unit, centre + Point { 0, style.unitDrop }, style.numbers), style.ink);
}

/** An ivory face in a brass bezel, with a wedge that swells from `hotFrom` to the end of the scale. */
void paintDial (Canvas& panel, const Scale& scale, double hotFrom)
{
    const auto centre = centreOf (scale.area);
    // The face has a radius 4 below the dial's, while the bezel covers the outermost 5. The
    // overlap of 1 leaves no gap between them.
    const auto face = disc (centre, dialRadius - 4);
    const auto litFace = face.moved (towardsLight * -2.5);
    // Slight noise for the grain, and a shade that takes away up to 0.4 near the rim. As litFace
    // is shifted away from the light, the shade is wider on the side the light comes from, as if
    // the bezel cast it.
    const auto tone = [&] (Point p)
    { return 1 + 0.025 * noise (p * 0.8) - 0.4 * smoothStep (-6, 3, litFace.distance (p)); };

    castShadow (panel, disc (centre, dialRadius), 3);
    mould (panel, face, { material::ivory, 1, 0, domeAround (centre, dialRadius, 0.12), tone });
    mould (panel, disc (centre, dialRadius - 2.5).outline (5), { material::brass, 2.5, 1.6 });

    const auto from = scale.angleOf (hotFrom), to = scale.angleOf (scale.marks.back().value);
    // Half a pixel inside the marks' inner ends, so that these stand on the wedge.
    const auto inner = scale.style.markRadius() - 0.5;
    // Runs backwards, from the end of the scale to hotFrom. The outer edge below then runs
    // forwards, and together they form one closed outline without crossing.
    auto wedge = arc (centre, inner, to, from);

    // The wedge is 0.8 thick at hotFrom and 7.3 at the end of the scale. Starting 0.5 inside the
    // marks, it ends 6.8 beyond their start, just past the 6.5 of a full mark.
    for (const auto p : trace ([&] (double t) { return polar (inner + 0.8 + 6.5 * t, std::lerp (from, to, t)); }, 64))
        wedge.push_back (centre + p);

    panel.fill (polygon ({ wedge }), palette::rust.faded (0.9));
    paintScale (panel, scale);
}
} // namespace

void paintScales (Canvas& panel)
{
    // Zero lies within this scale, which runs from -24 to 10, so the wedge covers just the part
    // above it. On the next dial zero is the first mark, and the wedge spans the whole scale.
    paintDial (panel, crust, 0);
    paintDial (panel, smash, 0);

    for (const auto& scale : printedScales)
        paintScale (panel, scale);
}
} // namespace mirewold::artwork
