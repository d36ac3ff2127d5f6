// SPDX-License-Identifier: GPL-2.0-or-later
#include "command_line.h"

#include "startup_folder.h"

#include "platform/player_files.h"
#include "reelora_version.h"

#include <QFile>

namespace {

constexpr const char *usageText = "usage: reelora [-h | --help | --version]\n";

// The installed data folder as this executable finds it, for the help
// text; the folder it was built for when the executable cannot be found.
std::string installedDataFolderHere() {
    const QString executableFolder = runningExecutableFolder();
    if (executableFolder.isEmpty())
        return REELORA_DATA_INSTALLED;
    return QFile::encodeName(installedDataFolder(executableFolder)).toStdString();
}

std::string helpText() {
    return std::string(usageText) + "\n" + reelora_build::title +
           " is a reel game of chance played for play money.\n"
           "\n"
           "Options:\n"
           "  -h, --help   print this text and exit\n"
           "  --version    print the title and the version and exit\n"
           "\n"
           "The game plays in the first of these folders that holds 0.emf:\n"
           "  1. the current directory (so you can play with pictures of your own);\n"
           "  2. the folder of the executable (a build or a portable folder);\n"
           "  3. the installed data folder, " REELORA_DATA_FROM_BINDIR " from the executable's\n"
           "     folder (here " +
           installedDataFolderHere() +
           ").\n"
           "It reads the symbol pictures 0.emf to 49.emf, the lines-button pictures\n"
           "1.jpg, 3.jpg, 5.jpg, 7.jpg and 9.jpg and the sounds clink.wav, chimes.wav,\n"
           "clunk.wav and jackpot.wav from that folder.\n"
           "\n"
           "It reads and writes the table of winners, name.dat, in the folder the game\n"
           "plays in, except when that is the installed data folder, which is never\n"
           "written: then name.dat lies in the player's data folder,\n"
           "$XDG_DATA_HOME/reelora (by default ~/.local/share/reelora), made when the\n"
           "file is first created. Here that is " +
           QFile::encodeName(platform::playerDataFolder()).toStdString() +
           ".\n"
           "The recall of the last ten spins, recall.dat, is always kept in the player's\n"
           "data folder. The choices of the options menu are kept in\n"
           "$XDG_CONFIG_HOME/reelora/reelora.conf (by default\n"
           "~/.config/reelora/reelora.conf), written when one is changed.\n";
}

} // namespace

std::string versionText() {
    return std::string(reelora_build::title) + " " + std::to_string(reelora_build::versionMajor) +
           "." + std::to_string(reelora_build::versionMinor) + "." +
           std::to_string(reelora_build::versionRevision);
}

std::optional<CommandLineAnswer> answerCommandLine(const std::vector<std::string> &arguments) {
    if (arguments.empty())
        return std::nullopt;
    bool help = false;
    for (const std::string &argument : arguments) {
        if (argument == "-h" || argument == "--help")
            help = true;
        else if (argument != "--version")
            return CommandLineAnswer{
                2, {}, "reelora: unknown option " + argument + "\n" + usageText};
    }
    if (help)
        return CommandLineAnswer{0, helpText(), {}};
    return CommandLineAnswer{0, versionText() + "\n", {}};
}
