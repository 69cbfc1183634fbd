#pragma once

#include "tools/artwork/Colour.h"
#include "tools/artwork/Picture.h"
#include "tools/artwork/Shape.h"

namespace mirewold::artwork
{
using Shader = std::function<Colour (Point)>;

/** A supersampled, transparent sheet laid over one area of the panel. Everything is painted in design units, so a
    frame that the window stretches over its area is squeezed here by just as much, and circles come out round.
*/
class Canvas
{
public:
    Canvas (layout::Area area, PixelSize size);
    explicit Canvas (layout::Area area) : Canvas (area, { area.width, area.height }) {}

    void fill (const Shape& shape, Colour colour);
    void fill (const Shape& shape, const Shader& shader);

    /** Fills with an edge that fades out from `blur` inside the shape to `blur` outside it. */
    void fillBlurred (const Shape& shape, Colour colour, double blur);

    Picture toPicture() const;

private:
    /** Premultiplied, so that samples blend and average as they are. */
    struct Sample
    {
        double red = 0, green = 0, blue = 0, alpha = 0;

        void cover (Colour colour);
    };

    static constexpr int oversampling = 3;

    void paint (const Shape& shape, const Shader& shader, double blur);
    Colour pixelAt (int x, int y) const;
    std::size_t indexOf (int column, int row) const { return static_cast<std::size_t> (row * columns + column); }

    int columns, rows;
    Point origin, pitch;
    std::vector<Sample> samples;
};
} // namespace mirewold::artwork
