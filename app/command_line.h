// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

// What the game answers on its command line before it opens any window, so
// that no display is needed for it.
struct CommandLineAnswer {
    int exitCode = 0;
    std::string out; // for standard output
    std::string err; // for standard error
};

// The answer to `arguments` (without the program's name); none when the
// game is to be played. --help and --version answer with exit code 0; any
// other argument is refused with the usage and exit code 2.
std::optional<CommandLineAnswer> answerCommandLine(const std::vector<std::string> &arguments);

// "REELORA 1.0.1": the title and the version.
std::string versionText();
