// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

struct GameFolders {
    // The folder the game plays in and reads its pictures and sounds from.
    QString play;
    // The folder of the winners file "name.dat".
    QString winners;
};

// The folder the game plays in: the current one when it holds the first
// symbol picture, else the executable's own folder when that one does, else
// the installed data folder when that one does, else the current one (whose
// missing picture start-up then reports). The winners file lies in the
// folder the game plays in, except in the installed data folder, which is
// never written: then it lies in the player's data folder.
GameFolders chooseGameFolders(const QString &currentFolder, const QString &executableFolder,
                              const QString &installedDataFolder, const QString &playerDataFolder);

// Where an installed game's data files lie, seen from the folder of its
// executable; so a staged or relocated installation finds them as well.
QString installedDataFolder(const QString &executableFolder);

// The folder of the running executable, known before the application
// object exists.
QString runningExecutableFolder();

// The folder of the game's translations: beside the executable (a build or
// a portable folder) when it is there, else in the installed data folder.
QString translationsFolder(const QString &executableFolder);
