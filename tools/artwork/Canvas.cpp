/*
 * Paints shapes onto a grid of samples finer than the pixels and averages them down into a
 * picture. All fills end in `paint`, which visits the samples near a shape, turns the distance
 * from its edge into coverage and blends the shader's colour over what is there. Later fills
 * therefore cover earlier ones. Samples are premultiplied, and `pixelAt` undoes this for the
 * finished picture.
 */
#include "tools/artwork/Canvas.h"

namespace mirewold::artwork
{
void Canvas::Sample::cover (Colour colour)
{
    // Colours brighter than 1 are cut here, so lighting may overshoot. At alpha 0.5, 1 over 0.2
    // gives 0.6.
    const auto blend = [&] (double& below, double above) { below += (std::min (above, 1.0) - below) * colour.alpha; };

    blend (red, colour.red);
    blend (green, colour.green);
    blend (blue, colour.blue);
    blend (alpha, 1);
}

Canvas::Canvas (layout::Area area, PixelSize size)
    : columns (size.width * oversampling),
      rows (size.height * oversampling),
      origin (Bounds::of (area).from),
      pitch { double (area.width) / columns, double (area.height) / rows },
      samples (indexOf (0, rows))
{
}

void Canvas::fill (const Shape& shape, Colour colour)
{
    fill (shape, [colour] (Point) { return colour; });
}

void Canvas::fill (const Shape& shape, const Shader& shader)
{
    paint (shape, shader, 0.6 * pitch.x);
}

void Canvas::fillBlurred (const Shape& shape, Colour colour, double blur)
{
    const Shader plain = [colour] (Point) { return colour; };
    paint (shape, plain, blur);
}

void Canvas::paint (const Shape& shape, const Shader& shader, double blur)
{
    // Includes the soft edge and a sample to spare; the clamps below keep shapes that leave the
    // canvas within the samples.
    const auto reach = shape.bounds.expanded (blur + pitch.x);
    const auto columnAt = [this] (Point p) { return std::clamp (int ((p.x - origin.x) / pitch.x), 0, columns); };
    const auto rowAt = [this] (Point p) { return std::clamp (int ((p.y - origin.y) / pitch.y), 0, rows); };

    for (auto row = rowAt (reach.from); row < rowAt (reach.to); ++row)
    {
        for (auto column = columnAt (reach.from); column < columnAt (reach.to); ++column)
        {
            const auto p = origin + Point { (column + 0.5) * pitch.x, (row + 0.5) * pitch.y };

            if (const auto coverage = smoothStep (blur, -blur, shape.distance (p)); coverage > 0)
                samples[indexOf (column, row)].cover (shader (p).faded (coverage));
        }
    }
}

Colour Canvas::pixelAt (int x, int y) const
{
    Sample sum;

    for (auto row = y * oversampling; row < (y + 1) * oversampling; ++row)
    {
        for (auto column = x * oversampling; column < (x + 1) * oversampling; ++column)
        {
            const auto& [red, green, blue, alpha] = samples[indexOf (column, row)];
            sum = { sum.red + red, sum.green + green, sum.blue + blue, sum.alpha + alpha };
        }
    }

    // Alpha is averaged over all nine samples, but colour only by alpha: three opaque red ones
    // among nine empty give full red at alpha 1/3, not a darkened red. An empty pixel avoids
    // dividing by zero.
    const Colour weighted { sum.red, sum.green, sum.blue, sum.alpha / (oversampling * oversampling) };
    return weighted.dimmed (sum.alpha > 0 ? 1 / sum.alpha : 0);
}

Picture Canvas::toPicture() const
{
    Picture picture { { columns / oversampling, rows / oversampling }, {} };

    for (auto y = 0; y < picture.size.height; ++y)
    {
        for (auto x = 0; x < picture.size.width; ++x)
        {
            const auto [red, green, blue, alpha] = pixelAt (x, y);

            for (const auto part : { red, green, blue, alpha })
                picture.bytes.push_back (static_cast<std::uint8_t> (std::lround (part * 255)));
        }
    }

    return picture;
}
} // namespace mirewold::artwork
