#pragma once

#include <QString>

// The folder the game plays in: the current one when it holds the first
// symbol picture, else the executable's own folder when that one does, else
// the current one (whose missing picture start-up then reports).
QString chooseGameFolder(const QString &currentFolder, const QString &executableFolder);
