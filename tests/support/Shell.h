/*
 * Runs a shell command to its end and hands back what it printed on standard output together with
 * how it ended; error output is included only if the command redirects it.
 */
#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace mirewold::test
{
struct ShellResult
{
    int exitCode; ///< -1 if a signal ended it.
    std::string output;
};

inline ShellResult runInShell (const std::string& command)
{
    auto* pipe = popen (command.c_str(), "r");
    std::string output;

    for (int character = 0; (character = std::fgetc (pipe)) != EOF;)
        output += static_cast<char> (character);

    const auto status = pclose (pipe);
    return { WIFEXITED (status) ? WEXITSTATUS (status) : -1, output };
}
} // namespace mirewold::test
