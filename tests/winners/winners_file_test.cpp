// SPDX-License-Identifier: GPL-2.0-or-later
#include "winners_test_support.h"

#include "platform/dialogs.h"
#include "platform/services.h"
#include "winners/winners_file.h"

#include <QFileInfo>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Exercises loadwinners, savewinners, fixedName and startWinnersOver on real files in a temporary
// folder that each test gets for itself. Expected bytes are built with handTable and handRecord,
// and encodeWinners is not called here, so the layout is checked from outside: 20 bytes of name,
// then 4 bytes of amount, ten times. handWrittenTable and handWrittenTableRead are the stored and
// the decoded view of one table and have to be changed together. StartOver reuses the fixture and
// adds platform services that answer the question and collect error messages.
class WinnersFile : public ::testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body, so no test runs with file()
    // pointing into a folder that was not made.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString file() const { return folder.filePath("name.dat"); }

    // Deleted with its contents when the fixture object goes, so files left by one test cannot be
    // seen by the next.
    QTemporaryDir folder;
};

// Fills records from 0 in the order of the rows; there must not be more rows than the table has
// records, as the index is not checked. Names go through fixedName because a loaded name is always
// full width: "bob" has to be compared as "bob" and 17 spaces.
WinnersTable tableOf(const std::vector<std::pair<QString, std::int32_t>> &rows) {
    WinnersTable table;
    for (std::size_t k = 0; k < rows.size(); ++k)
        table[k] = {fixedName(rows[k].first), rows[k].second};
    return table;
}

// A stored table as another copy of the game could have written it: names
// beyond ASCII, negative, extreme and unordered amounts.
QByteArray handWrittenTable() {
    // The lowest amount is written as -2147483647 - 1 because 2147483648 does not fit an int
    // before the minus is applied. 256 and 65536 are each other's value with the four bytes
    // reversed, so a wrong byte order cannot go unnoticed.
    return handTable({{"M\xFCller", -5},
                      {"\x80uro \x8C\x9F", 2147483647},
                      {"", -2147483647 - 1},
                      {"Zo\xEB  x", 7},
                      {"12345678901234567890", 0},
                      {"\xFF\xE9\xC0", 123456},
                      {"bob", -1},
                      {"    padded", 99},
                      {"tab\there", 65536},
                      {"last", 256}});
}

// Row for row what handWrittenTable must decode to. The bytes 0x80, 0x8C and 0x9F have to become
// €, Œ and Ÿ; read as Latin-1 they would be control characters.
WinnersTable handWrittenTableRead() {
    return tableOf({{QString::fromUtf8("Müller"), -5},
                    {QString::fromUtf8("€uro ŒŸ"), 2147483647},
                    {"", -2147483647 - 1},
                    {QString::fromUtf8("Zoë  x"), 7},
                    {"12345678901234567890", 0},
                    {QString::fromUtf8("ÿéÀ"), 123456},
                    {"bob", -1},
                    {"    padded", 99},
                    {"tab\there", 65536},
                    {"last", 256}});
}

TEST_F(WinnersFile, MissingOrEmptyFileGivesTheDefaultTable) {
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "empty file" : "no file");
        // The result is ignored because the first pass has nothing to remove. The second pass
        // removes the file that loading created in the first.
        QFile::remove(file());
        if (present)
            writeBytes(file(), {});
        const LoadedWinners loaded = loadwinners(file());
        EXPECT_TRUE(loaded.isDefault);
        EXPECT_TRUE(loaded.error.isEmpty());
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(loaded.winners[k].name, QString("ANONYMOUS           "));
            // Runs from 50000 in record 0 down to 5000 in record 9.
            EXPECT_EQ(loaded.winners[k].credits, 50000 - 5000 * k);
        }
        // Loading creates the missing file, empty, and writes nothing else.
        EXPECT_TRUE(QFileInfo::exists(file()));
        EXPECT_EQ(QFileInfo(file()).size(), 0);
    }
}

TEST_F(WinnersFile, UsesTheCurrentDirectoryByDefault) {
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    writeBytes(file(), handWrittenTable());
    const LoadedWinners loaded = loadwinners();
    WinnersTable changed = loaded.winners;
    changed[0].credits = 1;
    const SaveResult saved = savewinners(changed);
    // The current directory belongs to the whole process, so it is put back before the checks: a
    // failing ASSERT leaves the test at once and would otherwise strand later tests in a deleted
    // folder.
    QDir::setCurrent(before);
    EXPECT_FALSE(loaded.isDefault);
    EXPECT_EQ(loaded.winners, handWrittenTableRead());
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    // Record 0 keeps its amount at offsets 20 to 23, low byte first. The explicit length of 4 is
    // needed because the zero bytes would otherwise end the string after the first one.
    EXPECT_EQ(readBytes(file()).mid(20, 4), QByteArray("\x01\0\0\0", 4));
}

// A hand-written table cut to a given length is read from offset 0 whatever
// the length; what lies beyond the end reads as spaces and 0 credits. Saving
// it back writes 240 bytes, never shortens the file and keeps the bytes
// beyond offset 240.
TEST_F(WinnersFile, ReadsAndWritesBackFilesOfAnyLength) {
    const QByteArray tail = "beyond the table: kept as it was\x00\xFF\x01";
    const QByteArray full = handWrittenTable() + tail;
    // What must stand in the file wherever the stored bytes did not reach: names of spaces and
    // amounts of 0.
    const QByteArray blank =
        handTable(std::vector<std::pair<QByteArray, std::int32_t>>(10, {"", 0}));
    // The lengths sit around the record borders: 1 and 23 cut the first record, 24 ends it
    // exactly, 30 cuts the second one's name, 239 lacks a single byte and 240 is a whole table.
    for (const int length : {1, 23, 24, 30, 239, 240, static_cast<int>(full.size())}) {
        SCOPED_TRACE(length);
        const QByteArray stored = full.left(length);
        writeBytes(file(), stored);

        const LoadedWinners loaded = loadwinners(file());
        ASSERT_FALSE(loaded.isDefault);
        const WinnersTable expected = handWrittenTableRead();
        for (int k = 0; k < 10; ++k) {
            // Record k covers the bytes from 24 * k up to, but not including, end. With 30 bytes,
            // record 0 must match in full and records 2 to 9 must be blank. Record 1 covers 24 to
            // 47 and is cut, so neither branch looks at it; the comparison of the written bytes
            // below covers it.
            const int end = 24 * k + 24;
            if (end <= length) {
                EXPECT_EQ(loaded.winners[k], expected[k]) << "record " << k;
            } else if (24 * k >= length) {
                EXPECT_EQ(loaded.winners[k].name, QString(20, ' ')) << "record " << k;
                EXPECT_EQ(loaded.winners[k].credits, 0) << "record " << k;
            }
        }

        ASSERT_TRUE(savewinners(loaded.winners, file()).ok);
        const QByteArray written = readBytes(file());
        QByteArray expectedBytes = blank;
        // Lays the stored bytes over the blank table. At length 23 the amount -5, stored as FB FF
        // FF FF, keeps three bytes and gains a zero, so it reads as 16777211; saving must give
        // back exactly those bytes rather than a repaired amount.
        expectedBytes.replace(0, std::min(length, 240), stored.left(240));
        if (length > 240)
            expectedBytes += stored.mid(240);
        EXPECT_EQ(written, expectedBytes);
    }
}

TEST_F(WinnersFile, ATwentyFourByteFileIsAStoredTable) {
    // One record is 20 + 4 = 24 bytes. Only an empty or missing file stands for the default table,
    // so a single record must be followed by blanks and not by ANONYMOUS entries.
    writeBytes(file(), handRecord("ONE", 3));
    const LoadedWinners loaded = loadwinners(file());
    EXPECT_FALSE(loaded.isDefault);
    EXPECT_EQ(loaded.winners[0], (WinnerRecord{fixedName("ONE"), 3}));
    EXPECT_EQ(loaded.winners[1], (WinnerRecord{QString(20, ' '), 0}));
}

TEST_F(WinnersFile, SavingAMissingFileWritesTheWholeTable) {
    // No load comes first, so the save has to create the file itself.
    ASSERT_TRUE(savewinners(defaultWinners(), file()).ok);
    EXPECT_EQ(readBytes(file()), handDefaultTable());
}

TEST_F(WinnersFile, NamesAreStoredFixedWidthInWindows1252) {
    struct Case {
        QString name;
        QByteArray bytes;
    };
    // Each expected value is exactly 20 bytes, which checks filling as well as cutting: 25 digits
    // lose their last five, and 21 faces, which are 42 UTF-16 units, give 20 question marks and
    // not 40.
    const std::vector<Case> cases = {
        {"Bob", "Bob                 "},
        {"1234567890123456789012345", "12345678901234567890"},
        {QString::fromUtf8("Zoë €"), "Zo\xEB \x80               "},
        {QString::fromUtf8("Œuvre…ÿ"), "\x8Cuvre\x85\xFF             "},
        // Nothing in the code page for these: one "?" per character, a
        // character outside the basic plane included.
        {QString::fromUtf8("中文Ā"), "???                 "},
        {QString::fromUtf8("a😀b"), "a?b                 "},
        {QString::fromUtf8("😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀"), "????????????????????"},
        // The control character the converter uses for "cannot" is a real
        // character of its own.
        {QString(QChar(0x1A)) + "x", "\x1Ax                  "},
        {"", QByteArray(20, ' ')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        WinnersTable table = defaultWinners();
        table[3].name = c.name; // not yet cut: the writer must cut it
        ASSERT_TRUE(savewinners(table, file()).ok);
        const QByteArray bytes = readBytes(file());
        ASSERT_EQ(bytes.size(), 240);
        // Record 3 starts at 3 * 24 = 72, its name ends before 92 and its amount follows there.
        // The two checks after this one show that a longer or unusual name spills into neither
        // that amount nor a neighbouring record.
        EXPECT_EQ(bytes.mid(72, 20), c.bytes);
        EXPECT_EQ(bytes.left(72), handDefaultTable().left(72));
        EXPECT_EQ(bytes.mid(92), handDefaultTable().mid(92));
    }
}

TEST_F(WinnersFile, FixedNameCutsAndFillsByCharacter) {
    EXPECT_EQ(fixedName("AB"), QString("AB") + QString(18, ' '));
    // The digits begin at the 23rd character, beyond the cut, so only spaces remain. A text with
    // an empty name, two spaces and an amount behind it thus gives a blank name.
    EXPECT_EQ(fixedName(QString(22, ' ') + "12000"), QString(20, ' '));
    const QString faces = QString::fromUtf8("😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀");
    EXPECT_EQ(fixedName(faces), faces.left(40)); // 20 characters, 40 UTF-16 units
}

// Every byte, the five Windows-1252 leaves undefined included, reads as a
// character that is written back as the same byte, so a table read and
// saved unchanged keeps every name as it was.
TEST_F(WinnersFile, EveryNameByteSurvivesAReadAndWriteBack) {
    // Takes the values 0 and 200. Each pass puts 200 consecutive byte values into the names; the
    // second runs from 200 to 255 and wraps on to 143, so together they cover all 256.
    for (int start = 0; start < 256; start += 200) {
        SCOPED_TRACE(start);
        QByteArray table;
        for (int k = 0; k < 10; ++k) {
            QByteArray name;
            for (int i = 0; i < 20; ++i)
                name += static_cast<char>((start + 20 * k + i) % 256);
            // Gives amounts from -5 to 4, so negative ones, zero and positive ones make the same
            // trip.
            table += handRecord(name, k - 5);
        }
        writeBytes(file(), table);
        const LoadedWinners loaded = loadwinners(file());
        ASSERT_TRUE(savewinners(loaded.winners, file()).ok);
        EXPECT_EQ(readBytes(file()), table);
    }
}

TEST_F(WinnersFile, UndefinedBytesReadAsTheControlsWindowsGivesThem) {
    const QByteArray name("\x81\x8D\x8F\x90\x9D", 5);
    writeBytes(file(), handRecord(name, 1));
    const QString read = loadwinners(file()).winners[0].name;
    // The cast matters where char is signed: 0x81 would otherwise widen to a negative number and
    // never equal the code unit 129.
    for (int i = 0; i < name.size(); ++i)
        EXPECT_EQ(read[i].unicode(), static_cast<unsigned char>(name[i]));
    EXPECT_EQ(read.mid(5), QString(15, ' '));
}

TEST_F(WinnersFile, SaveKeepsTheFilePermissions) {
    writeBytes(file(), handDefaultTable());
    // A save that put a new file in place of the old one without carrying over its mode would
    // usually show here, as new files commonly get 0644 or 0600.
    ASSERT_EQ(::chmod(QFile::encodeName(file()).constData(), 0640), 0);
    ASSERT_TRUE(savewinners(handWrittenTableRead(), file()).ok);
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(file()).constData(), &info), 0);
    // The mask drops the file type bits that st_mode also holds and keeps only the permission
    // bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(readBytes(file()), handWrittenTable());
}

// A link stays a link; the table it points to is replaced. A relative link
// is followed from the link's own folder, and a chain of links to its end.
TEST_F(WinnersFile, SaveThroughASymbolicLinkReplacesItsTarget) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("real"));
    const QString target = folder.filePath("real/table.bin");
    writeBytes(target, handDefaultTable() + "tail");
    // The link text is stored as given and resolved from the link's folder, while the test runs in
    // another directory. The chain is name.dat to hop to real/table.bin, so resolving against the
    // current directory would miss the table.
    ASSERT_EQ(::symlink("real/table.bin", QFile::encodeName(folder.filePath("hop")).constData()),
              0);
    ASSERT_EQ(::symlink("hop", QFile::encodeName(file()).constData()), 0);
    ASSERT_TRUE(savewinners(handWrittenTableRead(), file()).ok);
    EXPECT_TRUE(QFileInfo(file()).isSymLink());
    // readlink adds no terminating zero; the zeroed array and the one byte held back supply it for
    // the string comparison.
    char link[64] = {};
    ASSERT_GT(::readlink(QFile::encodeName(file()).constData(), link, sizeof link - 1), 0);
    EXPECT_STREQ(link, "hop");
    EXPECT_EQ(readBytes(target), handWrittenTable() + "tail");
    EXPECT_EQ(loadwinners(file()).winners, handWrittenTableRead());
    // A temporary file left beside the target would appear as a second entry.
    EXPECT_EQ(folderEntries(folder.filePath("real")), QStringList{"table.bin"});
}

TEST_F(WinnersFile, AFolderNamedLikeTheFileIsReportedAndKept) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("name.dat"));
    // Even when reading fails, the caller gets the default table along with the error, so there is
    // always something to rank and show.
    const LoadedWinners loaded = loadwinners(file());
    EXPECT_TRUE(loaded.isDefault);
    EXPECT_TRUE(loaded.error.contains("name.dat")) << loaded.error.toStdString();

    // The save has to refuse: it may neither replace the folder nor leave a temporary file next to
    // it, which the listing at the end would show.
    const SaveResult saved = savewinners(loaded.winners, file());
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.error.contains(file())) << saved.error.toStdString();
    EXPECT_TRUE(saved.error.contains("folder")) << saved.error.toStdString();
    EXPECT_TRUE(QFileInfo(file()).isDir());
    EXPECT_EQ(folderEntries(folder.path()), QStringList{"name.dat"});
}

// The menu item "start table of winners over".
class StartOver : public WinnersFile {
protected:
    // Static because the fake services capture nothing and can reach only static members. These
    // outlive a test: SetUp clears the counter and the errors, but not answer, so a test has to
    // set that before it calls startWinnersOver.
    static inline int questions = 0;
    static inline bool answer = false;
    static inline QString askedTitle, askedMessage;
    static inline std::vector<QString> errors;
    // Optional so that the fakes start in SetUp and end in TearDown, rather than living as long as
    // the fixture object.
    std::optional<platform::ScopedServices> fakes;

    void SetUp() override {
        WinnersFile::SetUp();
        questions = 0;
        errors.clear();
        fakes.emplace([](platform::Services &services) {
            services.answerQuestion = [](const QString &title, const QString &message) {
                ++questions;
                askedTitle = title;
                askedMessage = message;
                return answer;
            };
            services.observeError = [](const QString &, const QString &message) {
                errors.push_back(message);
            };
        });
    }
    void TearDown() override { fakes.reset(); }
};

TEST_F(StartOver, AsksAndDeletesOnlyOnYes) {
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        writeBytes(file(), handWrittenTable());
        answer = yes;
        startWinnersOver(nullptr, file());
        // The counter runs on through both passes: one question after the refusal, two after the
        // consent.
        EXPECT_EQ(questions, yes ? 2 : 1);
        EXPECT_EQ(askedTitle, QString("REELORA"));
        // Compared letter for letter, so a change of the wording in startWinnersOver has to be
        // made here too.
        EXPECT_EQ(askedMessage, QString("This will permenately delete table of winners and "
                                        "start a new table of winners"));
        // Has to come before the load on the next line, because loadwinners creates a missing file
        // and would hide the deletion.
        EXPECT_EQ(QFileInfo::exists(file()), !yes);
        EXPECT_EQ(loadwinners(file()).isDefault, yes);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(StartOver, WithNoFileDoesNothingAndSaysNothing) {
    answer = true;
    startWinnersOver(nullptr, file());
    // The question is asked even though there is nothing to delete, and the empty folder below
    // shows that asking does not create the file.
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(folderEntries(folder.path()).isEmpty());
}

TEST_F(StartOver, DeletesNameDatInTheCurrentDirectory) {
    writeBytes(file(), handWrittenTable());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    answer = true;
    startWinnersOver(nullptr);
    // Restored before the check, which still works because file() builds its path from the
    // temporary folder and not from the current directory.
    QDir::setCurrent(before);
    EXPECT_FALSE(QFileInfo::exists(file()));
}

TEST_F(StartOver, AFailedDeleteIsReported) {
    // A folder with something in it can be removed neither as a file nor as an empty folder, so
    // the delete fails for a privileged user as well.
    ASSERT_TRUE(QDir(folder.path()).mkpath("name.dat/inside"));
    answer = true;
    startWinnersOver(nullptr, file());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains(file())) << errors[0].toStdString();
    EXPECT_TRUE(QFileInfo(file()).isDir());
}

} // namespace
