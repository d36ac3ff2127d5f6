// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Running the built reelora-par (REELORA_PAR_BINARY) from a test.

#include <cstdio>
#include <string>

#include <sys/wait.h>

struct ToolRun {
    int exitCode = -1;
    std::string out;
};

// Runs the tool with fixed, trusted arguments; `redirect` says where its two
// streams go (by default both into the captured text).
inline ToolRun runTool(const std::string &arguments, const std::string &redirect = "2>&1") {
    ToolRun run;
    const std::string command =
        std::string("'") + REELORA_PAR_BINARY + "' " + arguments + " " + redirect;
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
