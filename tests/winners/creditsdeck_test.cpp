// SPDX-License-Identifier: GPL-2.0-or-later
#include "winners_test_support.h"

#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/services.h"
#include "platform/time_source.h"
#include "platform/window_layout.h"
#include "winners/creditsdeck.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>
#include <optional>

namespace {

using namespace std::chrono_literals;

// Drives a creditsdeck window with keys, clicks and a manual clock, then compares name.dat with
// expected 24-byte records. The fixture gives each test an empty temporary folder as the current
// one and replaces the services that end the program, report errors and tell the time. A test may
// write a table first, then open() sets the balance and shows the window, which loads the file and
// may give the player a row. Enter, a click, closing or the timer ends it, and the recorded exit
// codes show that this happens once.
game::Amount credits(double value) {
    return *game::Amount::fromDouble(value);
}

class NameEntry : public ::testing::Test {
protected:
    // Static, so the service callbacks reach them without a capture; they outlive a single test,
    // which is why SetUp clears them.
    static inline std::vector<int> endings;
    static inline std::vector<QString> errors;
    std::optional<platform::ScopedServices> fakes;

    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        // The window is given no path, so the current folder decides which name.dat it uses.
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        endings.clear();
        errors.clear();
        fakes.emplace([this](platform::Services &services) {
            // Records the code and returns, so the window lives on after its end and a second
            // ending would show up as another entry.
            services.endProgram = [](int code) { endings.push_back(code); };
            services.observeError = [](const QString &, const QString &message) {
                errors.push_back(message);
            };
            services.time = &clock;
        });
    }
    void TearDown() override {
        // The window goes first, so anything it calls while being destroyed still meets the fakes.
        // The folder is left before its own destructor removes it.
        deck.reset();
        fakes.reset();
        QDir::setCurrent(previousFolder);
    }

    QString file() const { return folder.filePath("name.dat"); }

    creditsdeck &open(game::Amount balance) {
        // The balance must be in place before the window ranks it. On a repeated call the new
        // window is built before the assignment destroys the old one.
        shared.totalcredits = balance;
        deck = std::make_unique<creditsdeck>(shared);
        deck->show();
        QCoreApplication::processEvents();
        return *deck;
    }

    QLineEdit *row(int index) const {
        // Needs an open deck; an index without a row gives null.
        return deck->findChild<QLineEdit *>(QStringLiteral("Textdata%1").arg(index));
    }

    // Lets `span` of the game's time pass, with the event loop running.
    void pass(std::chrono::milliseconds span) {
        // Small steps let a timer fire close to its due time instead of after one big jump. A span
        // that is no multiple of ten is rounded up: 25 ms passes as 30.
        for (auto done = 0ms; done < span; done += 10ms) {
            clock.advance(10ms);
            QCoreApplication::processEvents();
        }
    }

    // Types text as key presses, characters beyond ASCII included.
    static void type(QLineEdit *row, const QString &text) {
        for (const QChar character : text) {
            // The character travels as the event's text and the event goes straight to the row, so
            // neither the keyboard layout nor the focus matters.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier,
                              QString(character));
            QApplication::sendEvent(row, &press);
            QApplication::sendEvent(row, &release);
        }
    }

    void enterIn(int index) {
        // The row in which Enter is pressed decides which name is saved, so it takes the focus
        // first.
        row(index)->setFocus();
        QTest::keyClick(row(index), Qt::Key_Return);
    }

    // Two spaces part the name from the amount; with a blank name of 20 characters that makes the
    // 22 spaces expected before an unrounded balance.
    static QString shown(const char *name, int amount) {
        return fixedName(name) + "  " + QString::number(amount);
    }

    QTemporaryDir folder;
    QString previousFolder;
    platform::ManualTimeSource clock;
    game::SharedState shared;
    std::unique_ptr<creditsdeck> deck;
};

TEST_F(NameEntry, LaysOutTenFixedPitchRows) {
    creditsdeck &window = open(credits(0));
    EXPECT_EQ(window.size(), QSize(443, 300));
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(row(i), nullptr);
        // Ten rows of 27 pixels end at 270, which leaves a strip of bare background below them in
        // the 300-pixel window.
        EXPECT_EQ(row(i)->geometry(), QRect(0, 27 * i, 441, 27));
        EXPECT_TRUE(row(i)->isVisible());
        const QFontInfo font(row(i)->font());
        EXPECT_TRUE(font.fixedPitch()) << font.family().toStdString();
        EXPECT_TRUE(font.bold());
        EXPECT_DOUBLE_EQ(row(i)->font().pointSizeF(), 14.25);
    }
    // Centred by its frame (two pixels on the offscreen platform).
    ASSERT_NE(window.frameGeometry().size(), window.size());
    // The frame is known to differ in size from the window, so centring by the window's own size
    // would fail here.
    EXPECT_EQ(window.frameGeometry().topLeft(),
              platform::centredOn(window.screen()->geometry(), window.frameGeometry().size()));
}

// No file and a balance of 12000: the rows down to the one beaten, that row
// empty and editable, the rest empty; a typed name and Enter store it and
// end the program. The replaced entry is gone, not moved down.
TEST_F(NameEntry, ABalanceThatBeatsARowTakesItAndEnterSavesTheName) {
    open(credits(12000));
    EXPECT_EQ(QFileInfo(file()).size(), 0); // created empty by loading
    // The default amounts fall by 5000 a row: row 7 holds 15000 and row 8 holds 10000, so 12000
    // takes row 8.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(row(i)->text(), shown("ANONYMOUS", 50000 - 5000 * i));
        EXPECT_TRUE(row(i)->isReadOnly());
    }
    EXPECT_EQ(row(8)->text(), QString());
    EXPECT_FALSE(row(8)->isReadOnly());
    EXPECT_EQ(deck->focusWidget(), row(8));
    // The empty row says what to do; the other rows say nothing.
    EXPECT_EQ(row(8)->placeholderText(), QStringLiteral("type your name, then Enter"));
    EXPECT_EQ(row(9)->placeholderText(), QString());
    EXPECT_EQ(row(7)->placeholderText(), QString());
    EXPECT_EQ(row(9)->text(), QString());
    EXPECT_TRUE(row(9)->isReadOnly());

    // Longer than the two and a half seconds after which a table with no row taken saves itself.
    pass(3000ms); // waiting for a name: no timer
    EXPECT_TRUE(endings.empty());

    type(row(0), "zz"); // read-only rows keep their text
    EXPECT_EQ(row(0)->text(), shown("ANONYMOUS", 50000));

    QSignalSpy returned(row(8), &QLineEdit::returnPressed);
    type(row(8), "A");
    EXPECT_EQ(row(8)->placeholderText(), QString()); // gone at the first key
    type(row(8), "B");
    QTest::keyClick(row(8), Qt::Key_Return);
    EXPECT_EQ(returned.count(), 0); // the row never saw the Enter
    EXPECT_EQ(endings, std::vector<int>{0});

    // Record 8 starts at byte 192. The 10000 entry is overwritten, and the 5000 entry in record 9
    // stays as it was.
    QByteArray expected = handDefaultTable();
    expected.replace(8 * 24, 24, handRecord("AB", 12000));
    EXPECT_EQ(readBytes(file()), expected);
}

TEST_F(NameEntry, RanksTheBalanceAgainstTheTable) {
    struct Case {
        double balance;
        int row; // -1: no row taken
        std::int32_t stored;
    };
    // A balance must exceed an amount to take its row: 10000 ties with row 8 and gets row 9, and
    // 5000 gets none. Ranking uses the exact balance, so 50000.0001 takes row 0 though 50000 is
    // stored. Halves round to the even number, 12000.5 to 12000 and 12001.5 to 12002, and larger
    // balances stop at 2147483647.
    const std::vector<Case> cases = {
        {12000, 8, 12000},
        {10000, 9, 10000},
        {45000, 2, 45000},
        {12000.5, 8, 12000},
        {12001.5, 8, 12002},
        {50000.0001, 0, 50000},
        {5000.0001, 9, 5000},
        {5000, -1, 0},
        {-3, -1, 0},
        {3e9, 0, 2147483647},
        {2147483647.5, 0, 2147483647},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.balance);
        // The previous case saved its table here; without the file the default one is ranked
        // again.
        QFile::remove(file());
        endings.clear();
        open(credits(c.balance));
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(row(i)->isReadOnly(), i != c.row) << "row " << i;
        // Rows above the player's show their entries; with no row taken all ten do.
        for (int i = 0; i < (c.row < 0 ? 10 : c.row); ++i)
            EXPECT_EQ(row(i)->text(), shown("ANONYMOUS", 50000 - 5000 * i)) << "row " << i;
        if (c.row < 0)
            continue;
        enterIn(c.row);
        ASSERT_EQ(endings, std::vector<int>{0});
        QByteArray expected = handDefaultTable();
        expected.replace(c.row * 24, 24, handRecord("", c.stored));
        EXPECT_EQ(readBytes(file()), expected);
    }
}

TEST_F(NameEntry, ATableFromTheFileShowsTheBalanceInThePlayersRow) {
    writeBytes(file(), handTable({{"TOP", 900}, {"M\xFCller", 500}, {"LOW", 100}, {"NEG", -50}}) +
                           handTable({{"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}}));
    open(credits(600.25));
    EXPECT_EQ(row(0)->text(), shown("TOP", 900));
    // 600.25 lies between 900 and 500. With a table from the file the row starts with blanks and
    // the exact balance, where the default table leaves it empty.
    EXPECT_EQ(row(1)->text(), QString(22, ' ') + "600.25");
    EXPECT_EQ(row(1)->cursorPosition(), 0);
    EXPECT_EQ(row(2)->text(), QString());

    type(row(1), QString::fromUtf8("Zoë"));
    // Typing at position 0 pushes the blanks and the balance to the right; the name is still saved
    // as "Zoë" with its padding, and the amount as 600.
    EXPECT_EQ(row(1)->text(), QString::fromUtf8("Zoë") + QString(22, ' ') + "600.25");
    QTest::keyClick(row(1), Qt::Key_Enter);
    EXPECT_EQ(endings, std::vector<int>{0});
    const QByteArray written = readBytes(file());
    EXPECT_EQ(written.left(24), handRecord("TOP", 900));
    EXPECT_EQ(written.mid(24, 24), handRecord("Zo\xEB", 600));
    // LOW and NEG keep their places, so the replaced entry was not moved down.
    EXPECT_EQ(written.mid(48, 48), handTable({{"LOW", 100}, {"NEG", -50}}));
}

TEST_F(NameEntry, EnterWithoutTypingStoresTwentySpaces) {
    writeBytes(file(), handDefaultTable());
    open(credits(47000));
    enterIn(1);
    QByteArray expected = handDefaultTable();
    // 47000 lies between 50000 and 45000, so it takes row 1, whose record starts at byte 24.
    expected.replace(24, 24, handRecord("", 47000));
    EXPECT_EQ(readBytes(file()), expected);
}

// The hint is no name: Enter in the empty row stores blanks.
TEST_F(NameEntry, TheHintIsNotStored) {
    open(credits(12000));
    // Without a visible hint the check below would prove nothing.
    ASSERT_FALSE(row(8)->placeholderText().isEmpty());
    enterIn(8);
    QByteArray expected = handDefaultTable();
    expected.replace(8 * 24, 24, handRecord("", 12000));
    EXPECT_EQ(readBytes(file()), expected);
}

// Enter in another row saves that row under its own text; the player's row
// keeps the name of the entry it replaced, with the player's amount.
TEST_F(NameEntry, EnterInAnotherRowSavesThatRowUnderItsOwnText) {
    struct Case {
        bool fromFile;
        int enterRow;
    };
    for (const Case c : {Case{false, 0}, Case{true, 0}, Case{false, 9}, Case{true, 9}}) {
        SCOPED_TRACE(c.fromFile * 10 + c.enterRow);
        endings.clear();
        if (c.fromFile)
            writeBytes(file(), handTable({{"A", 9},
                                          {"B", 8},
                                          {"C", 7},
                                          {"D", 6},
                                          {"E", 5},
                                          {"F", 4},
                                          {"G", 3},
                                          {"H", 2},
                                          {"I", 1},
                                          {"J", 0}}));
        else
            QFile::remove(file());
        // 6.5 beats the 6 in row 3 and is stored as 6; 33000 beats the 30000 in row 4.
        open(credits(c.fromFile ? 6.5 : 33000));
        enterIn(c.enterRow);
        ASSERT_EQ(endings, std::vector<int>{0});
        const WinnersTable saved = loadwinners(file()).winners;
        const int playerRow = c.fromFile ? 3 : 4;
        EXPECT_EQ(saved[playerRow].name, fixedName(c.fromFile ? "D" : "ANONYMOUS"));
        EXPECT_EQ(saved[playerRow].credits, c.fromFile ? 6 : 33000);
        // Row 0 is saved under its own name; row 9, below the player's
        // row, shows nothing and takes 20 spaces.
        EXPECT_EQ(saved[c.enterRow].name,
                  c.enterRow == 9 ? QString(20, ' ') : fixedName(c.fromFile ? "A" : "ANONYMOUS"));
    }
}

TEST_F(NameEntry, WithNoRowTakenTheTableIsSavedAfterTwoAndAHalfSeconds) {
    open(credits(5000));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(row(i)->text(), shown("ANONYMOUS", 50000 - 5000 * i));
    // Just short of 2500 ms nothing may be written; the next 20 ms cross the limit.
    pass(2490ms);
    EXPECT_TRUE(endings.empty());
    EXPECT_EQ(QFileInfo(file()).size(), 0);
    pass(20ms);
    EXPECT_EQ(endings, std::vector<int>{0});
    EXPECT_EQ(readBytes(file()), handDefaultTable());
    pass(5000ms); // the program has ended: nothing fires again
    EXPECT_EQ(endings, std::vector<int>{0});
}

TEST_F(NameEntry, EnterEndsEarlierThanTheTimer) {
    open(credits(1));
    // No row is the player's here, so saving row 4 under its own text leaves the table unchanged.
    enterIn(4);
    EXPECT_EQ(endings, std::vector<int>{0});
    pass(3000ms);
    EXPECT_EQ(endings, std::vector<int>{0});
    EXPECT_EQ(readBytes(file()), handDefaultTable());
}

// A click on the background, or closing by the frame, ends the program
// without writing: the file stays as loading left it.
TEST_F(NameEntry, ClickOnTheBackgroundOrClosingEndsWithoutSaving) {
    for (const bool click : {true, false}) {
        for (const bool placed : {true, false}) {
            SCOPED_TRACE(click * 10 + placed);
            endings.clear();
            QFile::remove(file());
            // 20000 ties with row 6 and takes row 7, so no timer is waiting; 0 takes no row, and
            // its pending timer must not save after the end.
            open(credits(placed ? 20000 : 0));
            if (click)
                QTest::mouseClick(deck.get(), Qt::LeftButton, {}, QPoint(200, 290));
            else
                deck->close();
            EXPECT_EQ(endings, std::vector<int>{0});
            pass(3000ms);
            EXPECT_EQ(endings, std::vector<int>{0});
            EXPECT_EQ(QFileInfo(file()).size(), 0);
        }
    }
}

TEST_F(NameEntry, ActivatesOnceOnly) {
    open(credits(12000));
    type(row(8), "XY");
    // Loading creates a missing file, so its absence after the second show proves that the table
    // was not read again.
    ASSERT_TRUE(QFile::remove(file()));
    deck->hide();
    deck->show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFileInfo::exists(file())); // not loaded again
    EXPECT_EQ(row(8)->text(), QString("XY"));
    EXPECT_FALSE(row(8)->isReadOnly());
}

TEST_F(NameEntry, AFailedSaveIsReportedAndTheProgramEnds) {
    // A directory in the file's place makes the save fail. Loading and saving together give one
    // report, and the exit code is 1 instead of 0.
    ASSERT_TRUE(QDir(folder.path()).mkdir("name.dat"));
    open(credits(12000));
    enterIn(8);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains(file())) << errors[0].toStdString();
    EXPECT_EQ(endings, std::vector<int>{1});
    EXPECT_TRUE(QFileInfo(file()).isDir());
}

} // namespace
