// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Where the game's own modules (the sound module, the picture module) are
// looked for, in order, by a program whose executable lies in
// `executableFolder`: beside it (the build's game folder), in the installed
// library folder seen from it, and, only for a program that runs inside this
// build (the tests), in the build's game folder.
QStringList gameModuleFolders(const QString &executableFolder);

} // namespace platform
