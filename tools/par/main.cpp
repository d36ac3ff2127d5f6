// SPDX-License-Identifier: GPL-2.0-or-later
#include "par.h"

#include <iostream>

// Passes the arguments after the program name to runCommandLine and returns its status.
int main(int argc, char **argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return par::runCommandLine(arguments, std::cout, std::cerr);
}
