// SPDX-License-Identifier: GPL-2.0-or-later
#include "player_files.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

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
    return std::make_unique<QSettings>(settingsFilePath(), QSettings::IniFormat);
}

} // namespace platform
