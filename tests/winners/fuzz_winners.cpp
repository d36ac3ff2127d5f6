// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzzes the reader of the winners file: any bytes must read as ten records
// that write back as the same bytes, through memory and through a real file.
#include "winners/winners_file.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

void check(bool condition, const char *what) {
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// A private folder, in memory where there is one, removed at exit.
const QString &folder() {
    static const QString path = [] {
        std::string pattern = (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
        pattern += "/winners-fuzz-XXXXXX";
        check(mkdtemp(pattern.data()) != nullptr, "cannot make a folder");
        const QString made = QString::fromStdString(pattern);
        std::atexit([] { QDir(folder()).removeRecursively(); });
        return made;
    }();
    return path;
}

QByteArray overBlankTable(QByteArrayView bytes) {
    static const QByteArray blank = encodeWinners(WinnersTable{});
    QByteArray full = blank;
    std::memcpy(full.data(), bytes.data(), std::min<std::size_t>(bytes.size(), full.size()));
    return full;
}

void checkTable(const WinnersTable &table) {
    for (const WinnerRecord &record : table)
        check(record.name.size() == winnerNameLength, "a name is not 20 characters");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    // In memory: ten records, every byte kept.
    const WinnersTable table = decodeWinners(bytes);
    checkTable(table);
    check(encodeWinners(table) == overBlankTable(bytes), "bytes did not survive");

    // Names of any text: 240 bytes, stable once written.
    if (size >= 2) {
        WinnersTable typed;
        const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(data),
                                                static_cast<qsizetype>(size / 2));
        for (int k = 0; k < winnersCount; ++k)
            typed[k].name = text.mid(k * 7, 30);
        const QByteArray once = encodeWinners(typed);
        check(once.size() == winnersTableSize, "a table is not 240 bytes");
        check(encodeWinners(decodeWinners(once)) == once, "writing is not stable");
    }

    // Through a file: read back as in memory, saved back without losing the
    // bytes beyond the table.
    const QString path = folder() + "/name.dat";
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the input");
        check(file.write(bytes.data(), bytes.size()) == bytes.size(), "cannot write the input");
    }
    const LoadedWinners loaded = loadwinners(path);
    check(loaded.error.isEmpty(), "a plain file did not read");
    check(loaded.isDefault == (size == 0), "emptiness misjudged");
    checkTable(loaded.winners);
    if (size > 0)
        check(loaded.winners == table, "file and memory read differently");
    check(savewinners(loaded.winners, path).ok, "a plain file did not save");
    QFile saved(path);
    check(saved.open(QIODevice::ReadOnly), "cannot read the saved file");
    QByteArray expected = size == 0 ? encodeWinners(defaultWinners()) : overBlankTable(bytes);
    if (size > static_cast<std::size_t>(winnersTableSize))
        expected += bytes.sliced(winnersTableSize).toByteArray();
    check(saved.readAll() == expected, "the saved file is wrong");
    return 0;
}
