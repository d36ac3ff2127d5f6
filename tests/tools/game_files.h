// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The generated game folder of this build.
inline QString gameFilePath(const QString &name) {
    return QStringLiteral(REELORA_GAME_DIR "/") + name;
}

inline QByteArray readWholeFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
