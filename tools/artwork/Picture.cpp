/*
 * Turns finished pixels into files and joins frames into a strip. Every function here works on
 * tightly packed RGBA rows, so bytes must hold width * height * 4 values, the layout on which both
 * the saving and the stacking rely.
 */
#include "tools/artwork/Picture.h"

#include <png.h>

#include <stdexcept>

namespace mirewold::artwork
{
Picture Picture::coarsened() const
{
    auto copy = *this;

    // Clears the lowest bit, so 201 becomes 200, but leaves each fourth byte, the alpha, exact.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (const auto isAlpha = i % 4 == 3; ! isAlpha)
            copy.bytes[i] &= 0xfe;

    return copy;
}

void Picture::savePng (const std::filesystem::path& file) const
{
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    image.format = PNG_FORMAT_RGBA;
    image.width = static_cast<png_uint_32> (size.width);
    image.height = static_cast<png_uint_32> (size.height);

    // The stride of 0 tells libpng that rows follow each other without padding.
    if (png_image_write_to_file (&image, file.string().c_str(), 0, bytes.data(), 0, nullptr) == 0)
        throw std::runtime_error ("Cannot write " + file.string() + ": " + image.message);
}

Picture filmStrip (int numFrames, const std::function<Picture (int)>& paintFrame)
{
    // Frame 0 is painted even if numFrames is below 1, and it sets the width of the strip.
    auto strip = paintFrame (0);

    for (auto index = 1; index < numFrames; ++index)
    {
        const auto frame = paintFrame (index);
        strip.bytes.insert (strip.bytes.end(), frame.bytes.begin(), frame.bytes.end());
        strip.size.height += frame.size.height;
    }

    return strip;
}
} // namespace mirewold::artwork
