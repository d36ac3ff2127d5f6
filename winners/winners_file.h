// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/byte_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>

class QWidget;

// The table of winners and its file "name.dat": ten records of 24 bytes, a
// name of 20 bytes in Windows-1252 filled up with spaces, then the credits as
// a little-endian signed 32-bit integer.

inline constexpr int winnerNameLength = 20;
inline constexpr int winnerRecordSize = 24;
inline constexpr int winnersCount = 10;
inline constexpr int winnersTableSize = winnerRecordSize * winnersCount;

// The file's name; it lies in the current directory at each operation
// unless the game has chosen another folder for it.
inline constexpr const char *winnersFileName = "name.dat";

// The folder of the game's own winners file; empty (the start) for the
// current directory.
void setWinnersFolder(const QString &folder);
// The game's own winners file, in that folder.
QString winnersFilePath();

struct WinnerRecord {
    QString name = QString(winnerNameLength, QChar(' ')); // always 20 characters
    std::int32_t credits = 0;

    friend bool operator==(const WinnerRecord &, const WinnerRecord &) = default;
};

// Index 0 is the top row.
using WinnersTable = std::array<WinnerRecord, winnersCount>;

// The fixed-width assignment of a name: shorter text filled up on the right
// with spaces, longer text cut to its first 20 characters. A character is a
// Unicode code point, so a character outside the basic plane is not split.
QString fixedName(const QString &text);

// "ANONYMOUS" ten times with 50000 down to 5000.
WinnersTable defaultWinners();

// The 240 bytes of a table. A character Windows-1252 cannot hold is stored
// as "?".
QByteArray encodeWinners(const WinnersTable &winners);
// Ten records read from the start of `bytes`; a record, or the part of one,
// beyond the end of `bytes` reads as spaces and 0 credits. The bytes that
// Windows-1252 leaves undefined read as the C1 controls of the same number,
// as Windows reads them, so they are written back unchanged.
WinnersTable decodeWinners(QByteArrayView bytes);

struct LoadedWinners {
    WinnersTable winners;
    // The file was empty (or missing, or could not be read): `winners` is
    // the default table.
    bool isDefault = true;
    // Why the file could not be read; empty when it could.
    QString error;
};

// Reads the table from `path`, creating an empty file (and its folder) when
// it is missing.
LoadedWinners loadwinners(const QString &path = winnersFilePath());

struct SaveResult {
    bool ok = false;
    QString error; // names the file and the reason
};

// Writes the table over the first 240 bytes of `path`, keeping the bytes
// beyond them, in one step that never leaves a torn file. A read-only file or
// folder is refused. `replaceStep` watches or breaks the replacement.
SaveResult savewinners(const WinnersTable &winners, const QString &path = winnersFilePath(),
                       const platform::ReplaceStepHook &replaceStep = {});

// The menu item "start table of winners over": asks, and on Yes deletes the
// file. With no file there is nothing to do and nothing is said; any other
// failure to delete is reported.
void startWinnersOver(QWidget *parent);
void startWinnersOver(QWidget *parent, const QString &path);
