/*
 * Runs the built command-line host as a separate process and checks its exit code, its messages
 * and the files it leaves. Each test gets a fresh work folder inside a temporary home; helpers put
 * sounds and presets there, the host is started through the shell with that folder as its current
 * one, and results are read back from disk. The reference for correct audio is the processor
 * itself, driven in this process with the same values. Tests on refusals and crashes compare
 * checksums of the folder from before and after instead.
 */
#include "processor/GuipluginAudioProcessor.h"
#include "tests/support/Shell.h"
#include "tests/support/TemporaryHome.h"

#include <gmock/gmock.h>
#include <sndfile.hh>

#include <fstream>

namespace mirewold::test
{
namespace
{
using testing::HasSubstr;
using Values = std::vector<std::pair<const char*, float>>;

// The samples of one frame lie side by side, so the number of frames is the vector's size divided
// by the channels: 6000 samples in stereo are 3000 frames. The number of channels must not be
// zero.
struct Sound
{
    int numChannels, sampleRate;
    std::vector<float> interleaved;

    int getNumFrames() const { return static_cast<int> (interleaved.size()) / numChannels; }
};

// The fixed seed makes each call start the same sequence, so a failure can be repeated. Samples
// lie from -0.5 up to just below 0.5.
Sound makeNoise (int numChannels, int sampleRate, int numFrames)
{
    Sound sound { numChannels, sampleRate, std::vector<float> (static_cast<size_t> (numChannels * numFrames)) };
    std::ranges::generate (sound.interleaved,
                           [random = juce::Random (1)]() mutable { return random.nextFloat() - 0.5f; });
    return sound;
}

// Takes plain values, not normalised ones, and converts each by the parameter's own range. A
// choice is given by its index, so "os" at 2 is what the command line calls 4x. The id must exist,
// as the pointer is used unchecked.
void setValues (GuipluginAudioProcessor& processor, const Values& values)
{
    for (const auto& [id, value] : values)
    {
        auto* parameter = processor.getValueTreeState()->getParameter (id);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }
}

/** The processor on its own, given the sound in one piece with enough silence after it, less its latency. */
std::vector<float> processDirectly (const Sound& sound, const Values& values)
{
    GuipluginAudioProcessor processor;
    setValues (processor, values);
    processor.setPlayConfigDetails (sound.numChannels, sound.numChannels, sound.sampleRate, 512);
    processor.prepareToPlay (sound.sampleRate, 512);

    // Read only after the values are set and the processor is prepared, since both the buffer's
    // length and the offset for reading back rest on it. With a latency of 4, a sound of 3000
    // frames needs a buffer of 3004.
    const auto latency = processor.getLatencySamples();
    juce::AudioBuffer<float> buffer (sound.numChannels, sound.getNumFrames() + latency);
    juce::MidiBuffer noMidi;
    buffer.clear();

    auto samples = sound.interleaved;
    const auto numSamples = static_cast<int> (samples.size());

    // Takes the interleaved samples apart: in stereo, sample 5 goes to channel 1, frame 2.
    for (int i = 0; i < numSamples; ++i)
        buffer.setSample (i % sound.numChannels, i / sound.numChannels, samples[static_cast<size_t> (i)]);

    processor.processBlock (buffer, noMidi);

    // Reading starts `latency` frames late, which drops the delay at the front and keeps the
    // result as long as the input.
    for (int i = 0; i < numSamples; ++i)
        samples[static_cast<size_t> (i)] = buffer.getSample (i % sound.numChannels, i / sound.numChannels + latency);

    return samples;
}

/** Runs the built host, without a display, in a folder of its own. */
class OfflineHost : public testing::Test
{
protected:
    // The base folder already exists here, because `home` is declared, and so built, before
    // `folder`. The destructor of `home` removes both.
    OfflineHost() { create_directory (folder); }

    // The preparation is put right before the host's path, so it must end in something that joins
    // the two, such as "; ", "&& ", "| " or "exec ". After a pipe the exit code is still the
    // host's, as the shell reports the last command. Error output is merged in, so that messages
    // can be checked in `output`.
    ShellResult run (const std::string& arguments, const std::string& preparation = "") const
    {
        auto result = runInShell ("cd '" + folder.string() + "'; unset DISPLAY; " + preparation + "'" MIREWOLD_HOST "' "
                                  + arguments + " 2>&1");

        // A debug build of JUCE announces itself.
        if (result.output.starts_with ("JUCE v"))
            result.output.erase (0, result.output.find ('\n') + 1);

        return result;
    }

    // The length passed on counts samples, not frames. The handle closes the file on return, so a
    // host started afterwards finds it complete.
    void write (const char* name, const Sound& sound) const
    {
        SndfileHandle file (folder / name, SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_FLOAT, sound.numChannels,
                            sound.sampleRate);
        file.write (sound.interleaved.data(), std::ssize (sound.interleaved));
    }

    // Also checks that the file is a WAV of 32-bit floats, without which samples could not be
    // compared exactly. A wrong format fails the test but does not stop it.
    Sound read (const char* name) const
    {
        SndfileHandle file (folder / name);
        EXPECT_EQ (file.format(), SF_FORMAT_WAV | SF_FORMAT_FLOAT);

        std::vector<float> samples (static_cast<size_t> (file.frames() * file.channels()));
        file.read (samples.data(), std::ssize (samples));
        return { file.channels(), file.samplerate(), samples };
    }

    // Saves the state of a processor with these values as a preset file. `numBytesLost` cuts that
    // many bytes off the end to make a damaged one. The view carries its length, so zero bytes
    // within the state are written too.
    void writePreset (const char* name, const Values& values, size_t numBytesLost = 0) const
    {
        GuipluginAudioProcessor processor;
        juce::MemoryBlock chunk;
        setValues (processor, values);
        processor.getStateInformation (chunk);
        std::ofstream (folder / name) << std::string_view (chunk.begin(), chunk.getSize() - numBytesLost);
    }

    // One line per regular file, with its checksum, size and path. A file added, removed or
    // changed therefore alters the text, while symbolic links do not appear in it.
    std::string listFolder() const
    {
        return runInShell ("find '" + folder.string() + "' -type f -exec cksum {} +").output;
    }

    // The order matters: `home` redirects HOME before JUCE starts, and as members are destroyed in
    // reverse, JUCE has shut down before the folder is deleted.
    const TemporaryHome home;
    const std::filesystem::path folder = home.path / "work";
    const juce::ScopedJuceInitialiser_GUI framework;
};
} // namespace

TEST_F (OfflineHost, WritesExactlyWhatTheProcessorMakes)
{
    writePreset ("heavy.rcp", { { "knob2", 20 }, { "knob5", 300 }, { "os", 3 } });

    // The third case names `--set` before `--preset` and still expects knob2 at 5 rather than the
    // preset's 20, so a single setting wins wherever it stands. The last two cases shrink the
    // input to two frames and then to none, which must still give a file with the right channels
    // and rate.
    const struct
    {
        Sound input;
        const char* options;
        Values values;
    } cases[] {
        { makeNoise (2, 44100, 3000), "", {} },
        { makeNoise (2, 48000, 2048),
          "--set knob2=15 --set os=4x --set 'TypeB power=on'",
          { { "knob2", 15 }, { "os", 2 }, { "TypeB power", 1 } } },
        { makeNoise (1, 96000, 2047),
          "--set knob2=+5 --preset heavy.rcp",
          { { "knob2", 5 }, { "knob5", 300 }, { "os", 3 } } },
        { makeNoise (2, 48000, 700), "--set 'poweR power=OFF' --set os=2x", { { "poweR power", 0 }, { "os", 1 } } },
        { makeNoise (1, 48000, 2), "--set os=8x", { { "os", 3 } } },
        { makeNoise (2, 48000, 0), "--set os=8x", { { "os", 3 } } },
    };

    for (const auto& [input, options, values] : cases)
    {
        SCOPED_TRACE (options);
        write ("in.wav", input);

        const auto result = run (options + std::string (" in.wav out.wav"));
        ASSERT_EQ (result.exitCode, 0) << result.output;
        EXPECT_THAT (result.output, testing::MatchesRegex ("Wrote out.wav[^\n]*\n"));

        const auto output = read ("out.wav");
        EXPECT_EQ (output.numChannels, input.numChannels);
        EXPECT_EQ (output.sampleRate, input.sampleRate);
        // Compares length and samples without tolerance, so a lost tail, a shift by one frame or
        // any rounding on the way to the file fails.
        EXPECT_EQ (output.interleaved, processDirectly (input, values));
    }
}

TEST_F (OfflineHost, KeepsALoudClickWhereItWasAndUnclipped)
{
    Sound click { 1, 48000, std::vector<float> (4000) };
    click.interleaved[3000] = 4.0f;
    write ("in.wav", click);
    ASSERT_EQ (run ("in.wav out.wav --set knob7=0 --set os=4x").exitCode, 0);

    const auto output = read ("out.wav").interleaved;
    const auto peak = std::ranges::max_element (output);

    // The reported latency leaves out a fraction of a sample.
    EXPECT_THAT (peak - output.begin(), testing::AnyOf (3000, 3001));
    // Full scale is 1, so an output clipped anywhere on its way could not get past 2.
    EXPECT_GT (*peak, 2.0f);
}

TEST_F (OfflineHost, WritesAPlainWavFileFromAShortStreamOfUnknownLength)
{
    // An AU header that leaves the length open: 16 bits, 48 kHz, mono.
    const std::string header (".snd\0\0\0\30\377\377\377\377\0\0\0\3\0\0\273\200\0\0\0\1", 24);
    std::ofstream (folder / "in.au") << header << std::string (2000, '\1');
    ASSERT_EQ (run ("- out.wav", "cat in.au | ").exitCode, 0);

    const SndfileHandle output (folder / "out.wav");
    EXPECT_THAT (output.format() & SF_FORMAT_TYPEMASK, testing::AnyOf (SF_FORMAT_WAV, SF_FORMAT_WAVEX));
    // The 2000 bytes after the header are 1000 frames of one 16-bit sample each.
    EXPECT_EQ (output.frames(), 1000);
}

TEST_F (OfflineHost, RefusesBadInputInOneLineAndHarmsNoFile)
{
    // Long enough for the limit on file size below: as floats, 20000 stereo frames take 160000
    // bytes, more than 64 blocks whether the shell counts in 512 or 1024 bytes.
    write ("in.wav", makeNoise (2, 48000, 20000));
    write ("three.wav", makeNoise (3, 48000, 10));
    write ("old.wav", makeNoise (1, 48000, 10));
    writePreset ("good.rcp", {});
    writePreset ("cut.rcp", {}, 1);
    create_symlink ("in.wav", folder / "link.wav");
    create_symlink ("loop", folder / "loop"); // cannot be searched, not even by root
    SndfileHandle (folder / "sound.caf", SFM_WRITE, SF_FORMAT_CAF | SF_FORMAT_FLOAT, 1, 48000);

    // Rows that write to old.wav check that an existing output keeps its contents, those with
    // new.wav that none appears. The row with in.wav alone lacks an output, and its error must
    // point to `--help`.
    const struct
    {
        const char *arguments, *complaint, *preparation = "";
    } cases[] {
        { "in.wav", "--help" },
        { "in.wav old.wav --loud", "--loud" },
        { "in.wav old.wav --describe", "--describe" },
        { "missing.wav new.wav", "'missing.wav': there is no such file" },
        { "loop/in.wav new.wav", "cannot read 'loop/in.wav': Too many levels" },
        { "good.rcp new.wav", "cannot read 'good.rcp'" },
        { "- new.wav < good.rcp", "cannot read '-': Format not recognised" },
        { "three.wav new.wav", "not 3 channels" },
        { "in.wav old.wav --set knob2", "ID=VALUE" },
        { "in.wav old.wav --set knob9=1", "no parameter 'knob9'" },
        { "in.wav old.wav --set knob2=25.1", "0 to 25" },
        { "in.wav old.wav --set knob2=-1", "0 to 25" },
        { "in.wav old.wav --set knob2=nan", "0 to 25" },
        { "in.wav old.wav --set knob2=1e99", "0 to 25" },
        { "in.wav old.wav --set knob2=1,5", "0 to 25" },
        { "in.wav old.wav --set knob2=", "0 to 25" },
        { "in.wav old.wav --set os=2", "off, 2x, 4x or 8x" },
        { "in.wav old.wav --preset missing.rcp", "'missing.rcp': there is no such file" },
        { "in.wav old.wav --preset cut.rcp", "damaged" },
        { "in.wav old.wav --preset three.wav", "damaged" },
        { "in.wav old.wav --preset sound.caf", "not a preset" },
        { "in.wav old.wav --preset loop/a.rcp", "cannot load the preset 'loop/a.rcp': Too many levels" },
        { "in.wav loop/new.wav", "cannot write 'loop/new.wav'" },
        { "in.wav nowhere/new.wav", "cannot write 'nowhere/new.wav'" },
        { "in.wav .", "not a regular file" },
        { "in.wav ./in.wav", "it is the input" },
        { "in.wav link.wav", "it is the input" },
        { "- in.wav < in.wav", "it is the input" },
        { "in.wav good.rcp --preset good.rcp", "it is the preset" },
        { "in.wav old.wav", "cannot write 'old.wav'", "trap '' XFSZ; ulimit -f 64; " }, // as if the disk filled up
    };

    // Taken once, before the first case, so a change made by one case also shows up in those after
    // it.
    const auto before = listFolder();

    for (const auto& [arguments, complaint, preparation] : cases)
    {
        SCOPED_TRACE (arguments);
        const auto result = run (arguments, preparation);

        EXPECT_EQ (result.exitCode, 1);
        // MatchesRegex must match the whole output, so a second line or a missing newline at the
        // end fails too.
        EXPECT_THAT (result.output, testing::AllOf (testing::MatchesRegex ("Error: [^\n]*\n"), HasSubstr (complaint)));
        EXPECT_EQ (listFolder(), before);
    }
}

TEST_F (OfflineHost, LeavesNothingBehindWhenASignalEndsIt)
{
    write ("in.wav", makeNoise (2, 48000, 20000));
    const auto before = listFolder();

    // Without the trap used above, going over the file size limit kills the host by a signal.
    // `exec` puts the host in the shell's place, so that the signal reaches `runInShell` as such
    // and not as an exit code made up by the shell. Core dumps are off because one could land in
    // the folder and change the listing.
    EXPECT_EQ (run ("in.wav out.wav", "ulimit -c 0; ulimit -f 64; exec ").exitCode, -1);
    EXPECT_EQ (listFolder(), before);
}

TEST_F (OfflineHost, DescribesThePlugIn)
{
    const auto result = run ("--describe");
    EXPECT_EQ (result.exitCode, 0);

    // The ` +` takes any number of spaces, so the width of the columns may change freely.
    for (const auto* pattern : { "MirewoldV2 3.0.0 by Orvalen", "mono to mono.*'jcbb'", "stereo to stereo.*'jycc'",
                                 "knob1 +Crust +-24 to 10 +0.0\n", "os +OverSampling +off, 2x, 4x or 8x +off\n" })
        EXPECT_THAT (result.output, testing::ContainsRegex (pattern));
}

TEST_F (OfflineHost, HasAnExampleAtAHealthyLevel)
{
    // The example is itself a program that writes drums.wav. If it fails, `&&` keeps the host from
    // starting and its exit code fails the test.
    ASSERT_EQ (run ("drums.wav dry.wav --set 'poweR power=off'", "'" MIREWOLD_EXAMPLE "' drums.wav && ").exitCode, 0);

    const auto peak = std::ranges::max (read ("dry.wav").interleaved);
    EXPECT_GT (peak, 0.25f);
    EXPECT_LT (peak, 0.9f);
}
} // namespace mirewold::test
