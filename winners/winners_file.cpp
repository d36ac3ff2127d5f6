// SPDX-License-Identifier: GPL-2.0-or-later
#include "winners_file.h"

#include "platform/byte_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <vector>

namespace {

// Names are stored in this code page, one byte to a character, which gives the records their fixed
// size. encodeWinners writes with its encoder and decodeWinners reads through byteCharacters, so
// both must use the same page: encodeCharacter checks each byte against that table. Where Qt has
// no converter for it, both sides fall back to Latin-1.
constexpr const char *codePage = "windows-1252";

// The characters of the 256 bytes, taken once from the code page converter.
const std::array<QChar, 256> &byteCharacters() {
    static const std::array<QChar, 256> table = [] {
        std::array<QChar, 256> characters;
        QStringDecoder decoder(codePage);
        if (!decoder.isValid())
            decoder = QStringDecoder(QStringConverter::Latin1);
        for (int byte = 0; byte < 256; ++byte) {
            const char raw = static_cast<char>(byte);
            // Bytes are decoded singly, so that one without a character of its own becomes the
            // replacement character and cannot shift the entries after it.
            const QString one = decoder.decode(QByteArrayView(&raw, 1));
            characters[static_cast<std::size_t>(byte)] =
                one.size() == 1 ? one.front() : QChar(QChar::ReplacementCharacter);
        }
        return characters;
    }();
    return table;
}

// One byte for one character (a code point, one or two UTF-16 units);
// "?" when the code page has no byte that reads back as this character.
char encodeCharacter(QStringEncoder &encoder, QStringView character) {
    // The encoder may put a substitute where it has no byte, so its answer counts only if the byte
    // decodes to the same character. "é" becomes 0xE9, which reads back as "é" and is kept; an
    // emoji takes two UTF-16 units, can match no single table entry and becomes "?".
    const QByteArray bytes = encoder.encode(character);
    if (bytes.size() == 1) {
        const auto byte = static_cast<unsigned char>(bytes.front());
        if (character.size() == 1 && byteCharacters()[byte] == character.front())
            return bytes.front();
    }
    return '?';
}

// The length in UTF-16 units of the code point at `i`.
qsizetype characterWidth(const QString &text, qsizetype i) {
    // A surrogate without its partner counts as one unit, and the length check keeps a high
    // surrogate at the end from reading past the text.
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return 2;
    return 1;
}

std::string localPath(const QString &path) {
    // A relative path is resolved against the current directory at the moment of the call, then
    // turned into the bytes the file system expects.
    return QFile::encodeName(QDir::current().absoluteFilePath(path)).toStdString();
}

// A folder of its own, such as the player's data folder, is made when its
// first file is.
platform::FileResult makeFolderOf(const QString &path) {
    return platform::makeFolders(
        QFile::encodeName(QFileInfo(QDir::current().absoluteFilePath(path)).absolutePath())
            .toStdString());
}

QString &winnersFolder() {
    // One value for the whole program, made at first use, so it does not depend on the order in
    // which other statics are set up.
    static QString folder;
    return folder;
}

} // namespace

void setWinnersFolder(const QString &folder) {
    // Call this before the path is asked for: a path already returned by winnersFilePath does not
    // change.
    winnersFolder() = folder;
}

QString winnersFilePath() {
    const QString name = QString::fromLatin1(winnersFileName);
    // Without a folder the bare name is returned, which localPath places in the current directory.
    return winnersFolder().isEmpty() ? name : QDir(winnersFolder()).filePath(name);
}

QString fixedName(const QString &text) {
    QString name;
    int characters = 0;
    // Counts code points, not UTF-16 units, because each becomes one byte in the file. A name with
    // an emoji can therefore be longer than winnerNameLength in size() and still fill its field
    // exactly. Longer text is cut without splitting a surrogate pair, shorter text is padded with
    // blanks.
    for (qsizetype i = 0; i < text.size() && characters < winnerNameLength; ++characters) {
        const qsizetype width = characterWidth(text, i);
        name += QStringView(text).mid(i, width);
        i += width;
    }
    return name + QString(winnerNameLength - characters, QChar(' '));
}

WinnersTable defaultWinners() {
    WinnersTable winners;
    for (int k = 0; k < winnersCount; ++k) {
        winners[static_cast<std::size_t>(k)].name = fixedName(QStringLiteral("ANONYMOUS"));
        // Falls by 5000 a row: 50000, 45000, 40000 and so on. The descending order is what the
        // top-down ranking in creditsdeck relies on.
        winners[static_cast<std::size_t>(k)].credits = 50000 - (k * 50000) / 10;
    }
    return winners;
}

QByteArray encodeWinners(const WinnersTable &winners) {
    QStringEncoder encoder(codePage);
    if (!encoder.isValid())
        encoder = QStringEncoder(QStringConverter::Latin1);
    QByteArray bytes;
    bytes.reserve(winnersTableSize);
    for (const WinnerRecord &record : winners) {
        // Padded or cut again, since a record may hold a name of any length and a wrong one would
        // shift all the bytes after it.
        const QString name = fixedName(record.name);
        for (qsizetype i = 0; i < name.size();) {
            const qsizetype width = characterWidth(name, i);
            bytes += encodeCharacter(encoder, QStringView(name).mid(i, width));
            i += width;
        }
        // The credits follow the name as four bytes, lowest first: 45000 is 0xAFC8 and is written
        // C8 AF 00 00. The unsigned copy keeps the bit pattern of a negative value.
        const auto credits = static_cast<std::uint32_t>(record.credits);
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>((credits >> shift) & 0xFF);
    }
    return bytes;
}

WinnersTable decodeWinners(QByteArrayView bytes) {
    // The file's bytes laid over a blank table: whatever lies beyond its
    // end reads as spaces and zero credits.
    static const QByteArray blank = encodeWinners(WinnersTable{});
    QByteArray full = blank;
    // Bytes beyond the table's size are ignored. Writing through data() detaches the copy, so the
    // shared blank table stays blank.
    std::copy_n(bytes.data(), std::min<qsizetype>(bytes.size(), winnersTableSize), full.data());

    const auto &characters = byteCharacters();
    WinnersTable winners;
    for (int k = 0; k < winnersCount; ++k) {
        // Read as unsigned, because a byte from 0x80 up could otherwise be negative and index
        // outside the character table.
        const auto *record =
            reinterpret_cast<const unsigned char *>(full.constData()) + k * winnerRecordSize;
        WinnerRecord &winner = winners[static_cast<std::size_t>(k)];
        // Assigns in place, so a new WinnerRecord must already have a name of at least
        // winnerNameLength characters.
        for (int i = 0; i < winnerNameLength; ++i)
            winner.name[i] = characters[record[i]];
        std::uint32_t credits = 0;
        for (int i = 0; i < 4; ++i)
            credits |= static_cast<std::uint32_t>(record[winnerNameLength + i]) << (8 * i);
        winner.credits = static_cast<std::int32_t>(credits);
    }
    return winners;
}

LoadedWinners loadwinners(const QString &path) {
    LoadedWinners loaded;
    // Filled in first, so that each early return below hands back a usable table with isDefault
    // left as it was.
    loaded.winners = defaultWinners();
    // The result is not looked at here: if the folder is missing, the read that follows fails and
    // supplies the error.
    makeFolderOf(path);
    platform::FileHead head;
    const platform::FileResult read =
        platform::readOrCreate(localPath(path), winnersTableSize, head);
    if (!read.ok) {
        loaded.error = QString::fromStdString(read.error);
        return loaded;
    }
    // An empty file means no winners yet. Decoding it would give blank names with zero credits in
    // place of the built-in table.
    if (head.length == 0)
        return loaded;
    loaded.winners = decodeWinners(QByteArrayView(reinterpret_cast<const char *>(head.bytes.data()),
                                                  static_cast<qsizetype>(head.bytes.size())));
    loaded.isDefault = false;
    return loaded;
}

SaveResult savewinners(const WinnersTable &winners, const QString &path,
                       const platform::ReplaceStepHook &replaceStep) {
    const QByteArray bytes = encodeWinners(winners);
    const std::vector<std::uint8_t> content(bytes.begin(), bytes.end());
    // Where the folder cannot be made, that is the reason to give, not the
    // missing folder the file could then not be written in.
    const platform::FileResult folder = makeFolderOf(path);
    // A folder failure is passed on as the write's own result, so the one message below serves
    // both cases and the write is not tried.
    const platform::FileResult written =
        folder.ok ? platform::overwriteStart(localPath(path), content, replaceStep) : folder;
    if (written.ok)
        return {true, {}};
    return {false, QCoreApplication::translate("winners", "The table of winners was not saved.\n%1")
                       .arg(QString::fromStdString(written.error))};
}
