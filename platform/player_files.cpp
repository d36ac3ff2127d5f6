// SPDX-License-Identifier: GPL-2.0-or-later
#include "player_files.h"

#include "platform/regular_file.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace platform {

QString playerDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString settingsFilePath() {
    // Opened by path rather than by organisation and application name, so no
    // "Unknown Organization" folder appears beside it.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("reelora/reelora.conf"));
}

std::unique_ptr<QSettings> openSettings() {
    const QString path = settingsFilePath();
    // QSettings opens the file for reading and would wait on a FIFO for a
    // writer. Anything but a plain file gives the defaults, and what the
    // player changes meanwhile lasts as long as the game, in a private
    // folder, leaving the thing at the path alone.
    if (isSpecialFile(path)) {
        static const QTemporaryDir standIn;
        return std::make_unique<QSettings>(standIn.filePath(QStringLiteral("reelora.conf")),
                                           QSettings::IniFormat);
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

} // namespace platform
