// SPDX-License-Identifier: GPL-2.0-or-later
#include "command_line.h"

#include "startup_folder.h"

#include "platform/player_files.h"
#include "platform/translations.h"
#include "reelora_version.h"

#include <QString>

namespace {

// The installed data folder as this executable finds it, for the help
// text; the folder it was built for when the executable cannot be found.
QString installedDataFolderHere() {
    // The folder is read from the /proc/self/exe link, so this works before any QApplication
    // exists; it comes back empty when the link cannot be resolved.
    const QString executableFolder = runningExecutableFolder();
    // Without this test the relative path below would be joined to the current directory, and the
    // help would name a folder that depends on where the game was started.
    if (executableFolder.isEmpty())
        return QStringLiteral(REELORA_DATA_INSTALLED);
    return installedDataFolder(executableFolder);
}

// Ends in a newline of its own: helpText adds one more for a blank line, and the refusal of an
// unknown option has it as its last line.
std::string usageText() {
    return platform::translate("CommandLine", "usage: reelora [-h | --help | --version]\n")
        .toStdString();
}

std::string helpText() {
    // One translated string with numbered places: a translation may move %1 to %4 about, but must
    // keep the numbers, since they decide which value goes where.
    const QString text = platform::translate(
        "CommandLine",
        "%1 is a reel game of chance played for play money.\n"
        "\n"
        "Options:\n"
        "  -h, --help   print this text and exit\n"
        "  --version    print the title and the version and exit\n"
        "\n"
        "The game plays in the first of these folders that holds 0.emf:\n"
        "  1. the current directory (so you can play with pictures of your own);\n"
        "  2. the folder of the executable (a build or a portable folder);\n"
        "  3. the installed data folder, %2 from the executable's\n"
        "     folder (here %3).\n"
        "It reads the symbol pictures 0.emf to 49.emf, the lines-button pictures\n"
        "1.jpg, 3.jpg, 5.jpg, 7.jpg and 9.jpg and the sounds clink.wav, chimes.wav,\n"
        "clunk.wav and jackpot.wav from that folder.\n"
        "\n"
        "It reads and writes the table of winners, name.dat, in the folder the game\n"
        "plays in, except when that is the installed data folder, which is never\n"
        "written: then name.dat lies in the player's data folder,\n"
        "$XDG_DATA_HOME/reelora (by default ~/.local/share/reelora), made when the\n"
        "file is first created. Here that is %4.\n"
        "The recall of the last ten spins, recall.dat, is always kept in the player's\n"
        "data folder. The choices of the options menu are kept in\n"
        "$XDG_CONFIG_HOME/reelora/reelora.conf (by default\n"
        "~/.config/reelora/reelora.conf), written when one is changed.\n");
    // The four values go in by one call of arg, not a chain of calls, so a folder whose name holds
    // something like %1 is left as it is.
    return usageText() + "\n" +
           text.arg(QString::fromUtf8(reelora_build::title),
                    QStringLiteral(REELORA_DATA_FROM_BINDIR), installedDataFolderHere(),
                    platform::playerDataFolder())
               .toStdString();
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
    // An unknown argument is refused wherever it stands: --help --foo gives exit code 2 and names
    // --foo. Help wins over the version in either order.
    for (const std::string &argument : arguments) {
        if (argument == "-h" || argument == "--help")
            help = true;
        else if (argument != "--version")
            return CommandLineAnswer{
                2,
                {},
                platform::translate("CommandLine", "reelora: unknown option %1\n")
                        .arg(QString::fromStdString(argument))
                        .toStdString() +
                    "reelora: " + usageText()};
    }
    if (help)
        return CommandLineAnswer{0, helpText(), {}};
    // Reached only when each argument was --version, given once or more.
    return CommandLineAnswer{0, versionText() + "\n", {}};
}
