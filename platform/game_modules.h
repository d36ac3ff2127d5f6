// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace platform {

// Where the game's own modules (the sound module) are looked for, in order, by a program whose
// executable lies in `executableFolder`: beside it (the build's game folder), in the installed
// library folder seen from it, and, only for a program that runs inside this
// build (the tests), in the build's game folder.
QStringList gameModuleFolders(const QString &executableFolder);

// One of the game's modules, `file`, opened from the first of the running
// program's folders that holds a copy with the entry `entryName`.
struct GameModule {
    // A copy found but not used.
    struct Refusal {
        QString folder;
        QString path;
        QString loaderError; // empty when the library loaded but lacks the entry
    };
    void *entry = nullptr; // nothing when no copy was usable
    QStringList folders;   // where it was looked for, in order
    std::vector<Refusal> refusals;
};
GameModule openGameModule(const QString &file, const char *entryName);

} // namespace platform
