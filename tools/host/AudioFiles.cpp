/*
 * Wraps libsndfile for reading one file and writing another of the same width and rate. Reading
 * pads the last block with silence, so callers can work in blocks of one size. Writing goes to a
 * PendingFile, and the result counts only after finish has closed the sound file and committed it.
 */
#include "tools/host/AudioFiles.h"

#include "tools/host/FileError.h"

#include <algorithm>

namespace mirewold
{
namespace
{
/** The sizes in a plain WAV file have 32 bits; RF64 is the same format without that limit. */
int containerFor (const AudioReader& source)
{
    constexpr std::int64_t mostPlainSamples = 1'000'000'000;
    // A billion floats take 4,000,000,000 bytes, just under the 32-bit limit of 4,294,967,296.
    // Dividing the limit, to 500 million frames for stereo, avoids the overflow that multiplying a
    // huge frame count could cause.
    return source.getNumFrames() <= mostPlainSamples / source.getNumChannels() ? SF_FORMAT_WAV : SF_FORMAT_RF64;
}
} // namespace

AudioReader::AudioReader (const std::filesystem::path& fileToRead) : path (fileToRead), file (path.c_str())
{
    if (std::error_code error; file.error() != SF_ERR_NO_ERROR)
        throw FileError ("read", path,
                         path == standardInput || exists (path, error) ? file.strError() : whyMissing (error));
}

size_t AudioReader::read (std::span<float> samples)
{
    const auto numRead = static_cast<size_t> (file.read (samples.data(), std::ssize (samples)));

    if (file.error() != SF_ERR_NO_ERROR)
        throw FileError ("read", path, file.strError());

    std::ranges::fill (samples.subspan (numRead), 0.0f);
    return numRead;
}

// The file writes through the descriptor of pending, which must therefore be declared first. The
// false leaves closing that descriptor to its owner.
AudioWriter::AudioWriter (const std::filesystem::path& path, const AudioReader& formatToMatch)
    : pending (path),
      file (pending.getDescriptor(), false, SFM_WRITE, containerFor (formatToMatch) | SF_FORMAT_FLOAT,
            formatToMatch.getNumChannels(), formatToMatch.getSampleRate())
{
    if (file.error() != SF_ERR_NO_ERROR)
        pending.fail (file.strError());

    // A stream of unknown length claims to be huge, and mostly is not.
    file.command (SFC_RF64_AUTO_DOWNGRADE, nullptr, SF_TRUE);
}

void AudioWriter::write (std::span<const float> samples)
{
    if (file.write (samples.data(), std::ssize (samples)) != std::ssize (samples))
        pending.fail (file.strError());
}

void AudioWriter::finish()
{
    // Closing completes the header and can fail, so it comes before the commit. Taking ownership
    // keeps the handle's destructor from closing a second time.
    if (const auto error = sf_close (file.takeOwnership()); error != SF_ERR_NO_ERROR)
        pending.fail (sf_error_number (error));

    pending.commit();
}
} // namespace mirewold
