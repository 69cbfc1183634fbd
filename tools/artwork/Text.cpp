/*
 * Turns a line of characters into one Shape. For each character, text asks the thread's Typeface
 * for a Glyph, and FreeType walks its outline and hands the pieces to Pen, which stores them as
 * points in pixels. The contours are then set side by side, made into a single polygon and moved
 * into place. Errors from FreeType all end as the same exception.
 */
#include "tools/artwork/Text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <memory>
#include <stdexcept>

namespace mirewold::artwork
{
namespace
{
/** Collects an outline's lines and curves as paths. */
struct Pen
{
    double scale;
    std::vector<Path> contours {};

    // Font outlines have y pointing up, the panel has it pointing down.
    Point place (const FT_Vector* v) const { return Point { double (v->x), double (-v->y) } * scale; }

    static int moveTo (const FT_Vector* to, void* user)
    {
        // Each contour starts with a fresh path, which lineTo and conicTo then extend. They rely
        // on this call having come first.
        static_cast<Pen*> (user)->contours.emplace_back();
        return lineTo (to, user);
    }

    static int lineTo (const FT_Vector* to, void* user)
    {
        auto& pen = *static_cast<Pen*> (user);
        pen.contours.back().push_back (pen.place (to));
        return 0;
    }

    static int conicTo (const FT_Vector* control, const FT_Vector* to, void* user)
    {
        auto& pen = *static_cast<Pen*> (user);
        auto& contour = pen.contours.back();
        // The curve starts at the last point stored. It is copied, not referenced, because adding
        // points may move the vector's contents.
        const auto a = contour.back(), b = pen.place (control), c = pen.place (to);

        // Four chords replace the quadratic curve. There is no step for 0, as that point is
        // already in the path.
        for (const auto t : { 0.25, 0.5, 0.75, 1.0 })
            contour.push_back (a * ((1 - t) * (1 - t)) + b * (2 * t * (1 - t)) + c * (t * t));

        return 0;
    }

    // A result other than 0 stops the decomposition, which returns it as its error. A font with
    // cubic curves is thus rejected by check.
    static int refuseCubic (const FT_Vector*, const FT_Vector*, const FT_Vector*, void*) { return 1; }
};

struct Glyph
{
    std::vector<Path> contours;
    double advance;
};

/** A TrueType file. FreeType's objects are not thread-safe, so each painting thread opens its own. */
class Typeface
{
public:
    explicit Typeface (const char* file)
    {
        FT_Library opened = nullptr;
        check (FT_Init_FreeType (&opened));
        // Handed over before the next check, so the library is released if opening the face
        // throws.
        library.reset (opened);
        check (FT_New_Face (opened, file, 0, &face));
    }

    Glyph glyph (char character, double size)
    {
        static constexpr FT_Outline_Funcs strokes { Pen::moveTo, Pen::lineTo, Pen::conicTo, Pen::refuseCubic, 0, 0 };
        // Pixels per font unit: with 1000 units to the em and a size of 12.5 it is 0.0125, and an
        // advance of 600 units becomes 7.5 pixels.
        Pen pen { size / face->units_per_EM };

        // Unscaled loading keeps the outline and the advance in font units, which the pen's scale
        // expects.
        check (FT_Load_Char (face, static_cast<unsigned char> (character), FT_LOAD_NO_SCALE));
        check (FT_Outline_Decompose (&face->glyph->outline, &strokes, &pen));
        return { pen.contours, double (face->glyph->advance.x) * pen.scale };
    }

private:
    static void check (FT_Error error)
    {
        if (error != 0)
            throw std::runtime_error ("Cannot read the TrueType font " MIREWOLD_PANEL_FONT);
    }

    std::unique_ptr<FT_LibraryRec_, decltype (&FT_Done_FreeType)> library { nullptr, FT_Done_FreeType };
    FT_Face face = nullptr; // owned by the library
};
} // namespace

// The line must contain at least one character with an outline; spaces alone would leave the
// polygon without segments.
Shape text (std::string_view line, Point centre, TextStyle style)
{
    // Opened at a thread's first call and kept until the thread ends. If opening throws, the next
    // call tries again.
    thread_local Typeface typeface { MIREWOLD_PANEL_FONT };
    std::vector<Path> contours;
    auto x = 0.0;

    for (const auto character : line)
    {
        const auto glyph = typeface.glyph (character, style.size);

        for (const auto& contour : glyph.contours)
            for (auto& point : contours.emplace_back (contour))
                point.x += x;

        x += glyph.advance + style.tracking;
    }

    const auto letters = polygon (contours);
    // Measured on an H and not on the line itself, so that lines with different letters share a
    // baseline. With a centre at y 100 and capitals 9 high, 104.5 is rounded to 105.
    const auto capitalHeight = polygon (typeface.glyph ('H', style.size).contours).bounds.size().y;

    // A baseline between two rows of pixels would blur the foot of every letter.
    return letters.moved ({ centre.x - letters.bounds.centre().x, std::round (centre.y + capitalHeight / 2) });
}
} // namespace mirewold::artwork
