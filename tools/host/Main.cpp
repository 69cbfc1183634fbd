// The offline host: it stands in for a workstation, and knows the plug-in only through the library's entry points.

#include "tools/host/Describe.h"
#include "tools/host/FileError.h"
#include "tools/host/Render.h"
#include "tools/host/Settings.h"

#include <CLI/CLI.hpp>

#include <optional>

namespace mirewold
{
namespace
{
// An empty input or output means that it wasn't given.
struct Options
{
    std::string input, output;
    std::optional<std::string> preset;
    std::vector<std::string> assignments;
    bool describe = false;
};

/** Yields nothing if all that was asked for is the help, which it prints. */
std::optional<Options> parse (int argc, char** argv)
{
    Options options;
    CLI::App app ("Runs an audio file through the plug-in, and writes a float WAV file.", "scripts/run");
    app.footer ("scripts/run --window opens the plug-in as an application of its own.");

    app.add_option ("IN", options.input, "A mono or stereo audio file")->type_name ("");
    app.add_option ("OUT", options.output, "The file to write")->type_name ("");
    app.add_option ("--preset", options.preset, "A preset to start from")->type_name ("FILE.rcp");
    // Each --set takes exactly one value and can be repeated. If it accepted more, it would
    // swallow the IN and OUT that follow it.
    app.add_option ("--set", options.assignments, "A plain value, set after the preset: knob2=15, os=4x")
        ->type_name ("ID=VALUE")
        ->allow_extra_args (false);
    app.add_flag ("--describe", options.describe, "List the plug-in's identity, components and parameters");

    try
    {
        // The request for help arrives as an exception and is caught here, since main would report
        // it as an error. Real parsing errors do go on to main.
        app.parse (argc, argv);
    }
    catch (const CLI::CallForHelp&)
    {
        std::cout << app.help();
        return {};
    }

    // The count includes the program's name, so --describe alone makes 2.
    if (options.describe && argc > 2)
        throw std::runtime_error ("--describe takes no other arguments");

    // Checked by hand and not marked as required, because --describe has to work without any
    // files.
    if (! options.describe && (options.input.empty() || options.output.empty()))
        throw std::runtime_error ("name an input file and an output file, or see --help");

    return options;
}

void refuseToOverwrite (const std::string& source, const std::string& role, const std::string& output)
{
    // Asks whether both paths lead to the same file, so links and other spellings are noticed too.
    // If the output doesn't exist yet, the answer is false and the error is ignored.
    if (std::error_code missing; std::filesystem::equivalent (source, output, missing))
        throw FileError ("write", output, "it is the " + role);
}

void processFile (const Plugin& plugin, const Options& options)
{
    // A dash isn't a path that can be compared. The device stands for whatever file the shell
    // redirected to standard input.
    refuseToOverwrite (options.input == AudioReader::standardInput ? "/dev/stdin" : options.input, "input",
                       options.output);

    // Opened before the insert, which needs the channel count to choose its component.
    AudioReader input (options.input);
    HostedInsert insert (plugin, input.getNumChannels());

    if (options.preset)
    {
        refuseToOverwrite (*options.preset, "preset", options.output);
        applyPreset (*insert.parameters, *options.preset);
    }

    // Applied in the order given, so the last of several values for one parameter is set last.
    for (const auto& assignment : options.assignments)
        applyAssignment (*insert.parameters, assignment);

    // Comes after the preset and the assignments, so a mistake in those stops the run before any
    // output is begun.
    AudioWriter output (options.output, input);
    const auto numFrames = render (input, insert, output);
    // Skipped if rendering throws, in which case the output file doesn't appear.
    output.finish();

    std::printf ("Wrote %s: %.2f s, %s, %d Hz, 32-bit float, %d samples of latency compensated\n",
                 options.output.c_str(), static_cast<double> (numFrames) / input.getSampleRate(),
                 nameOf (insert.component.getOutput()), input.getSampleRate(), insert.parameters->getLatency());
}

void run (const Options& options)
{
    // Lives until this function returns, and so outlasts the insert that processFile creates from
    // it.
    const Plugin plugin (MIREWOLD_LIBRARY);

    if (options.describe)
        describe (plugin);
    else
        processFile (plugin, options);
}
} // namespace
} // namespace mirewold

int main (int argc, char** argv)
{
    try
    {
        // After printing the help there are no options, and the program ends successfully without
        // loading the plug-in.
        if (const auto options = mirewold::parse (argc, argv))
            mirewold::run (*options);

        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << "Error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
