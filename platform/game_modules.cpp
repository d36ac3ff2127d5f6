// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/game_modules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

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

GameModule openGameModule(const QString &file, const char *entryName) {
    GameModule module;
    module.folders = gameModuleFolders(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
    for (const QString &folder : module.folders) {
        const QString path = QDir(folder).filePath(file);
        if (!QFileInfo(path).isFile())
            continue;
        void *library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            module.refusals.push_back({folder, path, QString::fromLocal8Bit(dlerror())});
            continue;
        }
        // The module stays loaded to the end.
        if ((module.entry = dlsym(library, entryName)))
            return module;
        dlclose(library);
        module.refusals.push_back({folder, path, QString()});
    }
    return module;
}

} // namespace platform
