// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A record written by hand, byte by byte, the way any writer of the format
// lays it out: 20 name bytes filled up with spaces, then the credits as a
// little-endian two's-complement 32-bit integer.
inline QByteArray handRecord(const QByteArray &nameBytes, std::int32_t credits) {
    QByteArray record = nameBytes.left(20);
    record += QByteArray(20 - record.size(), ' ');
    const auto bits = static_cast<std::uint32_t>(credits);
    record += static_cast<char>(bits & 0xFF);
    record += static_cast<char>((bits >> 8) & 0xFF);
    record += static_cast<char>((bits >> 16) & 0xFF);
    record += static_cast<char>((bits >> 24) & 0xFF);
    return record;
}

inline QByteArray handTable(const std::vector<std::pair<QByteArray, std::int32_t>> &rows) {
    QByteArray table;
    for (const auto &[name, credits] : rows)
        table += handRecord(name, credits);
    return table;
}

inline QByteArray handDefaultTable() {
    QByteArray table;
    for (int k = 0; k < 10; ++k)
        table += handRecord("ANONYMOUS", 50000 - 5000 * k);
    return table;
}

inline QByteArray readBytes(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Every entry of a folder, hidden ones included.
inline QStringList folderEntries(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}
