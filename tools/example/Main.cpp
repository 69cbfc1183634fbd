// Synthesises two bars of drums, to give the compressor something to work on.

#include <sndfile.hh>

#include <cmath>
#include <iostream>
#include <numbers>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

namespace
{
constexpr int sampleRate = 48000;
constexpr size_t numSteps = 32, framesPerStep = 6000; // sixteenths at 120 beats a minute
// Half a second is four steps long, so a hit is still sounding when later ones begin.
constexpr size_t framesPerHit = sampleRate / 2;
constexpr double pitchDropSeconds = 0.02;

struct Drum
{
    // Must have numSteps characters, as at() throws for a shorter one. Anything but x and a dot is
    // played softly.
    std::string_view pattern; ///< x is a hit, o a soft one.
    // Pan goes from -1, left, to 1, right. At -0.15 the left gain is 1.15 and the right one 0.85.
    double startHz, endHz, toneLevel, noiseLevel, decaySeconds, pan;
};

constexpr Drum kick { "x.....x...x.....x.....x..ox.....", 160, 48, 0.5, 0.01, 0.08, 0.0 };
constexpr Drum snare { "....x..o.o..x.......x..o....x.oo", 260, 185, 0.2, 0.14, 0.05, -0.15 };
constexpr Drum hiHat { "x.o.x.o.x.o.x.o.x.o.x.o.x.o.x.oo", 0, 0, 0.0, 0.05, 0.015, 0.4 };

// Adds to what is already there, so drums and overlapping hits mix. The buffer needs room for
// framesPerHit stereo frames from here on.
void addHit (const Drum& drum, double level, float* stereo, std::minstd_rand& random)
{
    std::uniform_real_distribution noise (-1.0, 1.0);
    double phase = 0.0, lastNoise = 0.0;

    for (size_t frame = 0; frame < framesPerHit; ++frame)
    {
        const auto seconds = static_cast<double> (frame) / sampleRate;
        // The exponential starts at 1, which gives startHz, and falls towards 0, which gives
        // endHz. After 0.02 s the kick has dropped from 160 to about 89 Hz.
        const auto hz = std::lerp (drum.endHz, drum.startHz, std::exp (-seconds / pitchDropSeconds));
        // The phase is summed up frame by frame, because the pitch changes; multiplying the
        // current pitch by the time would bend it wrongly.
        phase += 2.0 * std::numbers::pi * hz / sampleRate;

        const auto white = noise (random);
        // The difference between neighbouring random values weakens the low frequencies. The
        // exchange stores the new value and returns the previous one.
        const auto bright = white - std::exchange (lastNoise, white);
        const auto sample = (drum.toneLevel * std::sin (phase) + drum.noiseLevel * bright) * level
                            * std::exp (-seconds / drum.decaySeconds);

        stereo[2 * frame] += static_cast<float> (sample * (1.0 - drum.pan));
        stereo[2 * frame + 1] += static_cast<float> (sample * (1.0 + drum.pan));
    }
}

std::vector<float> playDrums()
{
    // One hit's length is added at the end, so that a hit on the last step can ring out within the
    // buffer.
    std::vector<float> stereo (2 * (numSteps * framesPerStep + framesPerHit));
    // Starts from its default seed, so each run draws the same random numbers.
    std::minstd_rand random;

    for (const auto& drum : { kick, snare, hiHat })
        for (size_t step = 0; step < numSteps; ++step)
            if (const auto mark = drum.pattern.at (step); mark != '.')
                addHit (drum, mark == 'x' ? 1.0 : 0.3, &stereo[2 * step * framesPerStep], random);

    return stereo;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "Usage: " << argv[0] << " OUT.wav\n";
        return EXIT_FAILURE;
    }

    const auto stereo = playDrums();
    SndfileHandle file (argv[1], SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_24, 2, sampleRate);

    if (file.write (stereo.data(), std::ssize (stereo)) != std::ssize (stereo))
    {
        std::cerr << "Error: cannot write '" << argv[1] << "': " << file.strError() << '\n';
        return EXIT_FAILURE;
    }
}
