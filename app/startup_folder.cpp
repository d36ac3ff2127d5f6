#include "startup_folder.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool holdsFirstSymbol(const QString &folder) {
    return !folder.isEmpty() && QFileInfo(QDir(folder).filePath(QStringLiteral("0.emf"))).isFile();
}

} // namespace

QString chooseGameFolder(const QString &currentFolder, const QString &executableFolder) {
    if (holdsFirstSymbol(currentFolder))
        return currentFolder;
    if (holdsFirstSymbol(executableFolder))
        return executableFolder;
    return currentFolder;
}
