#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace mirewold::artwork
{
struct PixelSize
{
    int width, height;
};

/** Finished pixels: rows of 8-bit RGBA, not premultiplied. */
struct Picture
{
    PixelSize size;
    std::vector<std::uint8_t> bytes;

    /** Without the last bit of each colour, which nobody sees and which compresses worst. */
    Picture coarsened() const;

    /** Throws std::runtime_error if the file cannot be written. */
    void savePng (const std::filesystem::path& file) const;
};

/** Frames of one size, stacked with frame 0 at the top. */
Picture filmStrip (int numFrames, const std::function<Picture (int)>& paintFrame);
} // namespace mirewold::artwork
