// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/game_modules.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QStringList gameModuleFolders(const QString &executableFolder) {
    QStringList folders{
        executableFolder,
        QDir::cleanPath(QDir(executableFolder).filePath(QStringLiteral(REELORA_LIB_FROM_BINDIR)))};
    // An installed game never looks into the build folder: whoever could
    // create that folder on the player's machine would run code in the game.
    const QString buildRoot = QFileInfo(QStringLiteral(REELORA_BUILD_ROOT)).canonicalFilePath();
    if (!buildRoot.isEmpty() && executableFolder.startsWith(buildRoot + QLatin1Char('/')))
        folders.append(QStringLiteral(REELORA_MODULE_BUILD_DIR));
    return folders;
}

} // namespace platform
