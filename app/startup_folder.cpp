// SPDX-License-Identifier: GPL-2.0-or-later
#include "startup_folder.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool holdsFirstSymbol(const QString &folder) {
    return !folder.isEmpty() && QFileInfo(QDir(folder).filePath(QStringLiteral("0.emf"))).isFile();
}

// The same folder by another path (a link, "..", a trailing slash).
bool sameFolder(const QString &a, const QString &b) {
    // An empty path has no canonical path, so it is the same as nothing.
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

} // namespace

GameFolders chooseGameFolders(const QString &currentFolder, const QString &executableFolder,
                              const QString &installedDataFolder, const QString &playerDataFolder) {
    QString play = currentFolder;
    if (!holdsFirstSymbol(currentFolder)) {
        if (holdsFirstSymbol(executableFolder))
            play = executableFolder;
        else if (holdsFirstSymbol(installedDataFolder))
            play = installedDataFolder;
    }
    // Checked by folder, not by the rule that chose it: a player who starts
    // the game in the installed folder must not write there either.
    if (sameFolder(play, installedDataFolder))
        return {play, playerDataFolder};
    return {play, play};
}

QString installedDataFolder(const QString &executableFolder) {
    return QDir::cleanPath(
        QDir(executableFolder).filePath(QStringLiteral(REELORA_DATA_FROM_BINDIR)));
}

QString runningExecutableFolder() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QString translationsFolder(const QString &executableFolder) {
    const QString beside = QDir(executableFolder).filePath(QStringLiteral("translations"));
    if (QFileInfo(beside).isDir())
        return beside;
    return QDir(installedDataFolder(executableFolder)).filePath(QStringLiteral("translations"));
}
