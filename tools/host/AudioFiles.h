#pragma once

#include "tools/host/PendingFile.h"

#include <sndfile.hh>
#include <span>

// Both stream interleaved samples. Failures throw.
namespace mirewold
{
class AudioReader
{
public:
    static constexpr auto standardInput = "-";

    explicit AudioReader (const std::filesystem::path& fileToRead);

    int getNumChannels() const { return file.channels(); }
    int getSampleRate() const { return file.samplerate(); }
    std::int64_t getNumFrames() const { return file.frames(); }

    /** Returns how many samples the file still had for it; the rest become silence. */
    size_t read (std::span<float> samples);

private:
    const std::filesystem::path path;
    SndfileHandle file;
};

/** Writes a float WAV file, which appears only once it is finished. */
class AudioWriter
{
public:
    AudioWriter (const std::filesystem::path& path, const AudioReader& formatToMatch);

    void write (std::span<const float> samples);
    void finish();

private:
    PendingFile pending;
    SndfileHandle file;
};
} // namespace mirewold
